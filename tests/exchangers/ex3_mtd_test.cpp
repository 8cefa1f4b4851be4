// F correction factor, LMTD, the temperature-difference step and shells in
// series. Figures worked by hand from the Bowman-Mueller-Nagle relation
// F = S/(R-1) ln((1-P)/(1-RP)) / ln((2-P(R+1-S))/(2-P(R+1+S))), S = sqrt(R^2+1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ex3_test_support.h"

using namespace ex3_test;

namespace {

constexpr const char* kUnrealistic =
    "Fluid temperatures may be unrealistic. Please check tube and shell side inlet and outlet "
    "temperatures";
constexpr const char* kCross =
    "Fluid temperatures may be unrealistic. Temperature crossover exists. Please check tube and "
    "shell side inlet and outlet temperatures";

// E-102: shell hot 300 -> 170 against tube 90 -> 250, both sensible; H-IN
// 20000 LB/H at cp 0.8, C-OUT 13000 LB/H at cp 1.0; films 200 and 300, no
// wall data (its tube material has no conductivity), no tube diameter; the
// fouling a single shell adds, 0.002 (light hydrocarbon cooled) and 0.001
// (water heated): U = 1/(1/200 + 1/300 + 0.003) = 88.2353.
void SetSeries(ThermalHx& hx, double shells) {
  HX_INFO& r = hx.Rec();
  SetShell(r, "Light Hydrocarbon Liquid", "sensible", "Liquid", 300, 170);
  SetTube(r, "Water", "sensible", "Liquid", 90, 250);
  CopyText(r.hot_in_stream, sizeof r.hot_in_stream, "H-IN");
  CopyText(r.cold_out_stream, sizeof r.cold_out_stream, "C-OUT");
  r.no_of_shells = shells;
  r.no_of_shell_passes = 1;
  r.shell_htc = 200;
  r.tube_htc = 300;
  r.duty = 2.08e6;
}

// The driver's steps after the temperature difference: U when none is
// given (films, fouling and wall), then the one area rule, no overdesign
// given taken as 1.
void DesignArea(ThermalHx& hx) {
  HX_INFO& r = hx.Rec();
  if (r.overdesign_factor == 0.0) r.overdesign_factor = 1.0;
  if (r.u_coeff == 0.0) hx.hxst1_calculate_u_coeff_rigorous();
  hx.hxst1_area_from_u_or_ua();
}

}  // namespace

TEST(Ex3Mtd, FactorAndLmtdFromTheSideTemperatures) {
  const struct {
    const char* label;
    double shell_in, shell_out, tube_in, tube_out;
    int shell_passes;
    double f;
    double lmtd;
  } cases[] = {
      // R = 120/80 = 1.5, P = 80/240: B = 1.80278/0.5 ln(1.33333) = 1.03726,
      // ln(1.767593/0.565741) = 1.13924, F = 0.91048; GM 1.208/6 + 0.8037 =
      // 1.00503 fails. LMTD (160 - 120)/ln(160/120) = 139.042.
      {"two-stream", 320, 200, 80, 160, 1, 0.91048, 139.042},
      // R = 2, P = 0.25: F = 0.94205 (GM 1.1057 fails); LMTD 50/ln 1.5 = 123.315.
      {"one pass", 300, 200, 100, 150, 1, 0.94205, 123.315},
      // Two passes: per-shell P = 0.15505, F = 0.98612 (GM 1.02025 fails).
      {"two passes", 300, 200, 100, 150, 2, 0.98612, 123.315},
      // R = 1 exactly, P = 0.75: the limit at R = 1 cannot be formed (den =
      // 2 - 0.75 x 3.41421 < 0), GM 1.208(-0.5) + 0.8037 = 0.1997; LMTD 50.
      {"R one", 300, 150, 100, 250, 1, 0.1997, 50.0},
      // R = 1, P = 20/200 = 0.1: A = 1.41421 x 0.1/0.9 = 0.157135,
      // ln(1.941421/1.658579) = 0.157459, F = 0.99794 (GM fails); LMTD 180.
      {"R one, small P", 300, 280, 100, 120, 1, 0.99794, 180.0},
      // Tube hot (a tie goes to the tube): T 300->200, t 100->150 as above.
      {"tube hot", 100, 150, 300, 200, 1, 0.94205, 123.315},
  };
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto hx = MakeHx(*session, "E101COMP");
    HX_INFO& r = hx->Rec();
    r.shell_t_in = c.shell_in;
    r.shell_t_out = c.shell_out;
    r.tube_t_in = c.tube_in;
    r.tube_t_out = c.tube_out;
    double f = 0.0;
    hx->hxst1_calculate_f_factor(&f, c.shell_passes);
    EXPECT_NEAR(f, c.f, 5e-5);
    EXPECT_NEAR(hx->hxst1_calculate_lmtd(c.shell_in, c.shell_out, c.tube_in, c.tube_out), c.lmtd,
                5e-4);
    EXPECT_EQ(hx->GetWarnings().GetLength(), 0);
    EXPECT_STREQ(hx->GetCalculations().GetTextAt(0), "------------Determining F factor-----------");
  }
}

TEST(Ex3Mtd, RelationsAndTheAirCoolerForm) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E103COMP");
  // GM fit, 3 passes, x = 0.1: 0.1202 x 0.1 + 0.9835.
  EXPECT_NEAR(hx->hxst1_cal_ffactor_based_on_GMEquation(0.1, 3), 0.99552, 1e-9);
  EXPECT_EQ(hx->hxst1_cal_ffactor_based_on_GMEquation(0.5, 1), 1.0);  // 1.4077 leaves 0..1
  // Tube 220 -> 140 against air 95 -> 125: R = 80/30, P = 30/125 = 0.24,
  // S = 2.84800, B = 1.70880 ln 2.11111 = 1.27684, ln(1.80352/0.43648) =
  // 1.41875: F = 0.89997 (GM 1.208 x 0.12 + 0.8037 = 0.94866 is larger).
  double f = 0.0;
  hx->hxst1_calculate_f_factor_for_ac(&f, 0, 220, 140, 95, 125);
  EXPECT_NEAR(f, 0.89997, 5e-5);
  EXPECT_EQ(hx->GetCalculations().GetLength(), 0);
  // Series relations: a P of 1 or more cannot be evaluated.
  EXPECT_EQ(hx->calculate_single_pass_f_factor(1.0, 2.0), 1.0);
  EXPECT_EQ(hx->calculate_single_pass_f_factor(1.0, 1.0), 1.0);  // never infinite
  EXPECT_EQ(hx->calculate_multipass_f_factor(0.5, 0.8), 1.0);     // needs R > 1
  // Two passes, R = 2, P = 1/3: B = 2.23607/2 ln(0.66667/0.33333) = 0.77497,
  // Y = 6 - 3 + 6 sqrt(0.66667 x 0.33333) = 5.82843, ln(8.06450/3.59236) =
  // 0.80867: F = 0.95833.
  EXPECT_NEAR(hx->calculate_multipass_f_factor(1.0 / 3.0, 2.0), 0.95833, 5e-5);
}

// R within 1e-6 of 1 takes the relations' limit at R = 1, where the general
// forms divide by R - 1. One shell pass: F = sqrt2 P/(1 - P) / ln((2 -
// P(2 - sqrt2))/(2 - P(2 + sqrt2))). P = 0.5: A = 1.414214, ln(1.707107 /
// 0.292893) = 1.762747, F = 0.80228. Two shell passes, P = 0.5: each pass
// takes P/(2 - P) = 1/3: A = 0.707107, ln(1.804738/0.861929) = 0.738996, F =
// 0.95685; the two-pass series relation has the same limit (B = P/(sqrt2 (1
// - P)) = 0.707107, Y = 4/P - 4 = 4, ln(5.414214/2.585786) = 0.738996).
TEST(Ex3Mtd, UnitRatioTakesTheLimit) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E103COMP");
  const struct {
    const char* label;
    double r;
    double bmn_one_pass, bmn_two_passes, series_one_pass, series_two_passes;
  } cases[] = {
      {"R exactly 1", 1.0, 0.80228, 0.95685, 0.80228, 0.95685},
      {"R 5E-7 above 1", 1.0 + 5e-7, 0.80228, 0.95685, 0.80228, 0.95685},
      {"R 5E-7 below 1", 1.0 - 5e-7, 0.80228, 0.95685, 0.80228, 0.95685},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NEAR(hx->hxst1_cal_ffactor_based_on_BMNEquation(0.5, c.r, 1), c.bmn_one_pass, 5e-5);
    EXPECT_NEAR(hx->hxst1_cal_ffactor_based_on_BMNEquation(0.5, c.r, 2), c.bmn_two_passes, 5e-5);
    EXPECT_NEAR(hx->calculate_single_pass_f_factor(0.5, c.r), c.series_one_pass, 5e-5);
    EXPECT_NEAR(hx->calculate_multipass_f_factor(0.5, c.r), c.series_two_passes, 5e-5);
  }
  // Continuous with R just outside the band: the general form at R = 1.0001
  // (S = 1.414284, B = 14142.84 ln(0.5/0.49995) = 1.414355, ln(1.707092 /
  // 0.292808) = 1.763030) gives 0.80223.
  EXPECT_NEAR(hx->hxst1_cal_ffactor_based_on_BMNEquation(0.5, 1.0001, 1), 0.80223, 5e-5);
}

TEST(Ex3Mtd, UnrealisticTemperaturesWarnAndFallBack) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  {
    // The tube is hotter but heated: inconsistent.
    auto hx = MakeHx(*session, "E101COMP");
    HX_INFO& r = hx->Rec();
    r.shell_t_in = 100;
    r.shell_t_out = 150;
    r.tube_t_in = 300;
    r.tube_t_out = 310;
    hx->hxst1_calculate_t_diff();
    EXPECT_EQ(r.f_factor, 0.9);
    EXPECT_EQ(r.lmtd, 0.0);
    EXPECT_EQ(r.corrected_mtd, 0.0);
    EXPECT_TRUE(Has(hx->GetWarnings(), kUnrealistic));
  }
  {
    // Shell 200 -> 200.005 is hot within the tolerance; both hot ends 200.005.
    auto hx = MakeHx(*session, "E101COMP");
    double t1 = 0, t2 = 0, c1 = 0, c2 = 0;
    hx->hxst1_assign_hot_and_cold_fluids(200, 200.005, 100, 150, &t1, &t2, &c1, &c2);
    EXPECT_EQ(t1, 200.005);
    EXPECT_EQ(t2, 200.005);
    EXPECT_EQ(c1, 100);
    EXPECT_EQ(c2, 150);
  }
  {
    // Crossover: 200 -> 100 against 120 -> 150 (cold end 100 - 120 < 0);
    // zero approach: 200 -> 100 against 100 -> 150.
    auto hx = MakeHx(*session, "E101COMP");
    EXPECT_EQ(hx->hxst1_calculate_lmtd(200, 100, 120, 150), 0.0);
    EXPECT_EQ(Joined(hx->GetWarnings()), kCross);
    auto zero = MakeHx(*session, "E101COMP");
    EXPECT_EQ(zero->hxst1_calculate_lmtd(200, 100, 100, 150), 0.0);
    EXPECT_TRUE(Has(zero->GetWarnings(),
                    "Temperature approach at the cold end of the heat exchanger is zero (hot "
                    "exit 100.00 DEG F, cold inlet 100.00 DEG F)."));
  }
}

TEST(Ex3Mtd, LowFactorWarnsUnlessTheBlockNamesShtxPlus) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  const std::string warning =
      "Temperature Correction Factor (  0.75) is less than 0.8.\n Please reconsider shell and "
      "tube configuration.";
  {
    auto hx = MakeHx(*session, "E102COMP", /*interactive=*/1);
    HX_INFO& r = hx->Rec();
    SetShell(r, "Water", "sensible", "Liquid", 300, 200);
    SetTube(r, "Water", "sensible", "Liquid", 100, 150);
    r.f_factor = 0.75;
    r.no_of_shells = 1;
    hx->hxst1_calculate_t_diff();
    EXPECT_EQ(Joined(hx->GetWarnings()), warning);
    EXPECT_EQ(session->Output().boxes.back(), "Sizing: " + warning);
    EXPECT_NEAR(r.lmtd, 123.315, 5e-4);
    EXPECT_NEAR(r.corrected_mtd, 0.75 * r.lmtd, 1e-9);
  }
  {
    // E-101's block carries "TVXProgram" "SHTXPLUS": no series, no warning.
    auto hx = MakeHx(*session, "E101COMP", /*interactive=*/1);
    HX_INFO& r = hx->Rec();
    SetShell(r, "Water", "sensible", "Liquid", 300, 200);
    SetTube(r, "Water", "sensible", "Liquid", 100, 150);
    r.f_factor = 0.75;
    r.no_of_shells = 2;
    hx->hxst1_calculate_t_diff();
    EXPECT_EQ(hx->GetWarnings().GetLength(), 0);
    EXPECT_EQ(r.f_factor, 0.75);
    EXPECT_EQ(r.area, 0.0);
  }
}

// R = 13000 x 1.0 / (20000 x 0.8) = 0.8125, P = 160/210 = 0.76190. Single
// shell: BMN fails (den < 0), GM 1.208 (-80/210) + 0.8037 = 0.34351.
// Three 1-2 shells in series: X = ((1 - 0.8125 x 0.76190)/(1 - 0.76190))^(1/3)
// = 1.6^(1/3) = 1.16961, per-shell P1 = (1 - X)/(0.8125 - X) = 0.47495,
// S = sqrt(0.8125^2 + 1) = 1.28848, F = S/(R - 1) ln((1 - P1)/(1 - R P1)) /
// ln((2 - P1 (R + 1 - S))/(2 - P1 (R + 1 + S))) = 0.89685. LMTD is the
// counter-current one, (50 - 80)/ln(50/80) = 63.829. U 88.2353: area =
// 2.08E6 / (88.2353 x 0.89685 x 63.829) = 411.80 SF, x 1.15 = 473.57 SF;
// UA = 2.08E6 / (0.89685 x 63.829) = 36,335.
TEST(Ex3Series, TrainOfShellsFromTheOverallPAndR) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E102COMP");
  HX_INFO& r = hx->Rec();
  SetSeries(*hx, 3);
  double f_before = 0.0;
  hx->hxst1_calculate_f_factor(&f_before, 1);
  EXPECT_NEAR(f_before, 0.34351, 5e-5);

  r.overdesign_factor = 1.15;
  EXPECT_EQ(hx->hxst1_calculate_t_diff(), 1);
  // The train sets F and the LMTD; U and the area follow as for one shell.
  EXPECT_EQ(r.area, 0.0);
  DesignArea(*hx);
  EXPECT_NEAR(r.f_factor, 0.89685, 5e-5);
  EXPECT_NEAR(r.lmtd, 63.829, 5e-4);
  EXPECT_NEAR(r.corrected_mtd, r.f_factor * r.lmtd, 1e-9);
  EXPECT_NEAR(r.u_coeff, 88.2353, 5e-5);
  EXPECT_NEAR(r.raw_area, 411.80, 5e-3);
  EXPECT_NEAR(r.area, 473.57, 5e-3);
  EXPECT_NEAR(r.ua, 36335, 1.0);
  EXPECT_EQ(hx->GetWarnings().GetLength(), 0);  // F is 0.8 or more afterwards
  // The sides keep the exchanger's own terminals.
  EXPECT_EQ(r.shell_t_in, 300);
  EXPECT_EQ(r.shell_t_out, 170);
  EXPECT_EQ(r.tube_t_in, 90);
  EXPECT_EQ(r.tube_t_out, 250);
}

// The whole number of shells and the shell passes decide the train; U is
// computed (88.2353) unless given. Per-shell P1 as above with N one-pass
// shells (two shell passes count as 2N):
// - 2 shells, U 120: X = 1.6^(1/2) = 1.26491, P1 = 0.58555, F = 0.72801;
//   2.08E6 / (120 x 0.72801 x 63.829) = 373.02 SF; F stays below 0.8.
// - 2 shells of two shell passes = four 1-2 shells: X = 1.6^(1/4) = 1.12468,
//   P1 = 0.39939, F = 0.94430; 2.08E6 / (88.2353 x 0.94430 x 63.829) =
//   391.10 SF.
// - 12 shells: X = 1.6^(1/12) = 1.03994, P1 = 0.17562, F = 0.99406;
//   371.52 SF (more than the per-shell tables of nine ever held).
// - 2.5 shells are two: 373.02 SF at U 120 as above.
TEST(Ex3Series, ShellCountPassesAndAGivenU) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  const struct {
    double shells;
    int passes;
    double given_u, f, area;
    bool low_f;
  } cases[] = {
      {2, 1, 120, 0.72801, 373.02, true},
      {2, 2, 0, 0.94430, 391.10, false},
      {12, 1, 0, 0.99406, 371.52, false},
      {2.5, 1, 120, 0.72801, 373.02, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shells << " shells, " << c.passes << " passes");
    auto hx = MakeHx(*session, "E102COMP");
    SetSeries(*hx, c.shells);
    HX_INFO& r = hx->Rec();
    r.no_of_shell_passes = c.passes;
    r.u_coeff = c.given_u;
    hx->hxst1_calculate_t_diff();
    DesignArea(*hx);
    EXPECT_NEAR(r.f_factor, c.f, 5e-5);
    EXPECT_NEAR(r.lmtd, 63.829, 5e-4);
    EXPECT_NEAR(r.area, c.area, 5e-3);
    if (c.given_u > 0) {
      EXPECT_EQ(r.u_coeff, c.given_u);
    }
    EXPECT_EQ(Has(hx->GetWarnings(), "is less than 0.8."), c.low_f);
  }
}

// 1.5 shells are one shell: P 0.76190 is beyond one 1-2 shell at R 0.8125
// (at most 2/(R + 1 + S) = 0.64496), so no F is formed: the single-shell F
// (worked out, 0.34351, or a given 0.5) stands with its warning and the call
// for more shells.
TEST(Ex3Series, NoTrainFormedKeepsTheSingleShellFactor) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  const struct {
    double given_f, f;
    const char* low_f;
  } cases[] = {
      {0, 0.34351, "Temperature Correction Factor (  0.34) is less than 0.8."},
      {0.5, 0.5, "Temperature Correction Factor (  0.50) is less than 0.8."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given_f);
    auto hx = MakeHx(*session, "E102COMP");
    SetSeries(*hx, 1.5);
    HX_INFO& r = hx->Rec();
    r.f_factor = c.given_f;
    hx->hxst1_calculate_t_diff();
    EXPECT_NEAR(r.f_factor, c.f, 5e-5);
    EXPECT_EQ(r.area, 0.0);
    EXPECT_TRUE(Has(hx->GetWarnings(), c.low_f));
    // Two 1-2 shells: X = 1.6^(1/2) = 1.26491, P1 = 0.58555, under 0.64496.
    EXPECT_TRUE(Has(hx->GetWarnings(),
                    "More shells in series are needed: at least 2 shells in series."));
  }
}

// Without a stream capacity (a condensing side reads none, a stream without
// flow gives none, a side without a stream, such as a utility's, has none)
// R comes from the terminals: (300 - 170) / (250 - 90) = 0.8125, the
// streams' own R, so two shells give F 0.72801 as above.
TEST(Ex3Series, TrainFromTheTerminalsWithoutStreamCapacities) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  for (const char* c : {"condensing side", "no flow", "missing stream"}) {
    SCOPED_TRACE(c);
    auto hx = MakeHx(*session, "E102COMP");
    SetSeries(*hx, 2);
    HX_INFO& r = hx->Rec();
    if (std::string(c) == "condensing side")
      CopyText(r.shell_ht_process, sizeof r.shell_ht_process, "condensation");
    else if (std::string(c) == "no flow")
      CopyText(r.hot_in_stream, sizeof r.hot_in_stream, "NO-FLOW");
    else
      CopyText(r.cold_out_stream, sizeof r.cold_out_stream, "NOT-A-STREAM");
    r.f_factor = 0.5;
    EXPECT_EQ(hx->hxst1_sizing_shells_series(), 1);
    EXPECT_NEAR(r.f_factor, 0.72801, 5e-5);
    EXPECT_NEAR(r.lmtd, 63.829, 5e-4);
    EXPECT_NEAR(r.corrected_mtd, 0.72801 * 63.829, 5e-3);
  }
}

TEST(Ex3Series, RecordUnchangedWhenTheShellsCannotBeStepped) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  const struct {
    const char* label;
    const char* shell_process;
    const char* hot_stream;
    const char* cold_stream;
  } cases[] = {
      // No change on the cold side: R = 130 / 0 cannot be formed.
      {"no cold change", "sensible", "H-IN", "C-OUT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto hx = MakeHx(*session, "E102COMP");
    SetSeries(*hx, 2);
    HX_INFO& r = hx->Rec();
    CopyText(r.shell_ht_process, sizeof r.shell_ht_process, c.shell_process);
    CopyText(r.hot_in_stream, sizeof r.hot_in_stream, c.hot_stream);
    CopyText(r.cold_out_stream, sizeof r.cold_out_stream, c.cold_stream);
    r.tube_t_out = r.tube_t_in;
    r.f_factor = 0.5;
    const HX_INFO before = r;
    EXPECT_EQ(hx->hxst1_sizing_shells_series(), 0);
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
    hx->hxst1_calculate_t_diff();
    EXPECT_EQ(r.f_factor, 0.5);
    EXPECT_EQ(r.area, 0.0);
    EXPECT_TRUE(std::isfinite(r.corrected_mtd));
    EXPECT_TRUE(Has(hx->GetWarnings(), "Temperature Correction Factor (  0.50) is less than 0.8."));
  }
}
