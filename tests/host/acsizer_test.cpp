// The host's air-cooler engine on edited inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/acsizer.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"

// A row count under one (an edited 0.5) cannot lay out a bundle: the engine
// takes its default rows and every result stays a finite number.
TEST(HostAirCoolerEngine, FractionalRowCountLeavesFiniteResults) {
  CStrList names;
  CStrList values;
  names.Append("DUTY");
  values.Append("1000000.000000\nBTU/H");
  names.Append("LMTD");
  values.Append("50.000000\nDEG F");
  names.Append("CpNumberTubeRows");
  values.Append("0.5");
  CStrList warnings;
  CStrList errors;
  ASSERT_NE(DoAirCoolerSizing(nullptr, names, values, warnings, errors, 0), 0);
  const CkvStrListPair pair(names, values);
  const CkvSlot rows(pair.Lookup("CpNumberTubeRows"), 0);
  ASSERT_TRUE(rows.IsNumber());
  EXPECT_GE(rows.Number(), 1.0);
  for (int i = 0; i < values.GetLength(); ++i) {
    const std::string text = values.GetAt(i)->Item();
    SCOPED_TRACE(names.GetAt(i)->Item());
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  }
}
