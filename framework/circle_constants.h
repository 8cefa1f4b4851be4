// Circle constants of the sizing methods, shared by every
// equipment class and written once here.
#pragma once

// Pi to ten decimals, not full precision: the methods' areas and volumes, and
// the results already saved with them, were worked with this value.
inline constexpr double kPi = 3.1415926536;
// Pi / 4 at the same ten decimals: a circle's area over its diameter squared.
inline constexpr double kQuarterPi = 0.7853981634;
// 4 / pi: the diameter of a circle of a given area is (area x 4/pi)^0.5.
inline constexpr double kFourOverPi = 1.273239544731026;
