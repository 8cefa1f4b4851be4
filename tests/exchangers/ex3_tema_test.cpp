// TEMA type defaults and checks, shell passes and the consistency check of
// the shell and tube sides.
#include <gtest/gtest.h>

#include <string>

#include "ex3_test_support.h"

using namespace ex3_test;

namespace {

// Expected when a fixed-tubesheet item is given an unsuitable rear head; in the table below the W
// and S rear letters draw it while M and L pass without a warning.
constexpr const char* kFixedTubesheetRear =
    "Rear end head type code is not suitable for fixed tubesheet heat exchanger.";
// Expected for a TEMA EXCH item with a K shell; the AKT and AkT rows show that the message names
// the letter in lower case whichever case was given.
constexpr const char* kTemaExchShellK =
    "Shell type k not allowed for TEMA EXCH (Valid Shell Types: E,F,G,H,J,X) Please check TEMA "
    "type.";
constexpr const char* kShellEForTwo =
    "Shell type code E is not suitable for two shell pass heat exchanger.";

}  // namespace

// Each row sets category and item, writes the given code into the record, lets
// hxst1_obtain_tema_type rewrite it in place, then compares the stored code and the joined
// warnings. An empty given code takes the item's default (FLOAT HEAD gives BFS, KETTLE gives BKT,
// VERTICAL stays empty). A longer code is cut to three letters (BEMX becomes BEM). A flagged code
// is kept unchanged alongside its warning. The lower-case, double-spaced dhe/u  tube row still
// expects BFU.
TEST(Ex3Tema, DefaultsAndChecksByCategoryAndItem) {
  const struct {
    const char* category;
    const char* item;
    int shell_passes;
    const char* given;
    const char* expected;
    // This is compared with the joined warnings, so an empty string means no warning was added.
    const char* warning;  // "" for none
  } cases[] = {
      {"DHE", "FLOAT HEAD", 2, "", "BFS", ""},
      {"DRB", "KETTLE", 1, "", "BKT", ""},
      {"dhe", "u  tube", 2, "", "BFU", ""},
      {"DRB", "VERTICAL", 1, "", "", ""},
      {"DHE", "FIXED T S", 1, "BEMX", "BEM", ""},
      {"DHE", "FIXED T S", 1, "AEL", "AEL", ""},
      {"DHE", "FIXED T S", 1, "BEW", "BEW", kFixedTubesheetRear},
      {"DHE", "FIXED T S", 1, "AES", "AES", kFixedTubesheetRear},
      {"DHE", "TEMA EXCH", 1, "AKT", "AKT", kTemaExchShellK},
      {"DHE", "TEMA EXCH", 1, "AkT", "AkT", kTemaExchShellK},
      {"DHE", "TEMA EXCH", 2, "BEM", "BEM", kShellEForTwo},
      {"DRB", "KETTLE", 1, "BEU", "BEU", "Shell type code may not be suitable for the the reboiler."},
      {"DRB", "U TUBE", 1, "BKT", "BKT",
       "Rear end head type code is not suitable for u-tube reboiler."},
  };
  // Every case reads the same thermal fixture, and ASSERT ends the test if it failed to load.
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.given);
    // A fresh exchanger per row keeps earlier warnings out of the comparison, and interactive 1 is
    // what the printed-output check after the loop relies on.
    auto hx = MakeHx(*session, "E101COMP", /*interactive=*/1);
    hx->SetCategoryCode(c.category);
    hx->SetItemCode(c.item);
    CopyText(hx->Rec().tema_type, sizeof hx->Rec().tema_type, c.given);
    // The record's own buffer is both input and output, so the result is read back from
    // Rec().tema_type.
    hx->hxst1_obtain_tema_type(hx->Rec().tema_type, c.shell_passes);
    EXPECT_STREQ(hx->Rec().tema_type, c.expected);
    EXPECT_EQ(Joined(hx->GetWarnings()), c.warning);
  }
  // Interactive: each warning is also shown.
  EXPECT_FALSE(session->Output().printed.empty());
}

// A given count of zero or less is replaced without a warning: F gives 2, E and blank give 1, and
// -1 gives 1 with a default note. A nonzero count that disagrees with the letter is overwritten
// and warned about, so 3 becomes 1 for E and 2 for G.
TEST(Ex3Tema, ShellPassesFollowTheShellLetter) {
  const struct {
    const char* tema;
    int given;
    int expected;
    const char* change;       // warning, "" for none
    const char* calculation;  // last calculation entry
  } cases[] = {
      {"BEM", 3, 1, "Number of shell passes made 1(for tema type E). This change affects F-factor "
                    "calculations.",
       "Number of shell passes made 1(for tema type E). This change affects F-factor "
       "calculations."},
      {"BFS", 0, 2, "", " For tema type F, shell pass is set to 2"},
      {"BEM", 0, 1, "", " For tema type E, shell pass is set to 1"},
      {"", 0, 1, "", " For tema type not E nor F, shell pass is set to 1 if input shell pass is 0"},
      {"BGM", -1, 1, "", "Default shell pass = 1 assigned."},
      {"BGM", 3, 2, "Number of shell passes made 2. This change affects F-factor calculations.",
       "Number of shell passes made 2. This change affects F-factor calculations."},
  };
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tema) + " " + std::to_string(c.given));
    auto hx = MakeHx(*session, "E101COMP");
    std::int32_t passes = c.given;
    char tema[16];
    CopyText(tema, sizeof tema, c.tema);
    hx->hxst1_determine_shell_pass(&passes, tema);
    EXPECT_EQ(passes, c.expected);
    EXPECT_EQ(Joined(hx->GetWarnings()), c.change);
    const CStrList& calc = hx->GetCalculations();
    // The heading, the input echo and at least one decision line are expected, and the last line
    // is checked per case.
    ASSERT_GE(calc.GetLength(), 3);
    EXPECT_STREQ(calc.GetTextAt(0), "--------Determine/Check number of shell passes---------");
    EXPECT_EQ(std::string(calc.GetTextAt(1)),
              "Input Tema Type : " + std::string(c.tema) + "; Shell Pass : " +
                  std::to_string(c.given) + " ");
    EXPECT_STREQ(calc.GetTextAt(calc.GetLength() - 1), c.calculation);
  }
}

TEST(Ex3Tema, SideConsistency) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  // Both sides are water liquid with fixed stream names, so only processes and temperatures vary
  // and the message texts stay predictable.
  auto setup = [&](ThermalHx& hx, const char* tube_process, double tube_in, double tube_out,
                   const char* shell_process, double shell_in, double shell_out) {
    HX_INFO& r = hx.Rec();
    SetTube(r, "Water", tube_process, "Liquid", tube_in, tube_out);
    SetShell(r, "Water", shell_process, "Liquid", shell_in, shell_out);
    CopyText(r.tube_in_stream, sizeof r.tube_in_stream, "T-IN");
    CopyText(r.tube_out_stream, sizeof r.tube_out_stream, "T-OUT");
    CopyText(r.shell_in_stream, sizeof r.shell_in_stream, "H-IN");  // shown as "Hot feed"
    CopyText(r.shell_out_stream, sizeof r.shell_out_stream, "S-OUT");
  };
  {
    // Condensing tube whose exit is above its inlet: a warning, and still 1.
    auto hx = MakeHx(*session, "E101COMP");
    setup(*hx, "condensation", 250, 260, "sensible", 100, 150);
    // This warning-only case returns 1, while each later inconsistent case returns 0 and puts its
    // text in the errors list.
    EXPECT_EQ(hx->hxst1_check_shell_and_tube_conditions(), 1);
    EXPECT_EQ(Joined(hx->GetWarnings()),
              "Tube Inlet Stream(T-IN) Temp. =    250.00 F; Tube Exit Stream(T-OUT) Temp. =    "
              "260.00 F;Tube Process = condensation\n"
              "Tube fluid exit temperature is greater than inlet for condensation process.\n"
              "Please check process/stream conditions.");
    EXPECT_EQ(hx->GetErrors().GetLength(), 0);
  }
  {
    auto hx = MakeHx(*session, "E101COMP");
    setup(*hx, "VAPORIZATION", 100, 150, "vaporization", 120, 160);
    EXPECT_EQ(hx->hxst1_check_shell_and_tube_conditions(), 0);
    EXPECT_EQ(Joined(hx->GetErrors()),
              "Tube Inlet Stream(T-IN) Temp. =    100.00 F; Tube Exit Stream(T-OUT) Temp. =    "
              "150.00 F;Tube Process = VAPORIZATION\n"
              "Shell Inlet Stream(Hot feed) Temp. =    120.00 F; Shell Exit Stream(S-OUT) Temp. "
              "=    160.00 F;Shell Process = vaporization\n"
              "Shell and tube side fluids may be inconsistent (Process on both sides found to be "
              "vaporization).\n"
              "Please check process/stream conditions.");
  }
  {
    // Both sensible sides cooling.
    auto hx = MakeHx(*session, "E101COMP");
    setup(*hx, "sensible", 300, 200, "sensible", 150, 120);
    EXPECT_EQ(hx->hxst1_check_shell_and_tube_conditions(), 0);
    EXPECT_EQ(Joined(hx->GetErrors()),
              "Tube Inlet Stream(T-IN) Temp. =    300.00 F; Tube Exit Stream(T-OUT) Temp. =    "
              "200.00 F;Tube Process = sensible\n"
              "Shell Inlet Stream(Hot feed) Temp. =    150.00 F; Shell Exit Stream(S-OUT) Temp. "
              "=    120.00 F;Shell Process = sensible\n"
              "Shell and tube side fluid temperatures are inconsistent.\n"
              "Please check process/stream conditions.");
  }
  {
    // A condensing tube against a cooling sensible shell: the cooling line.
    auto hx = MakeHx(*session, "E101COMP");
    // A constant 250 condensing tube against a shell cooling from 150 to 120 returns 0, and the
    // shell line in the warnings is tagged cooling.
    setup(*hx, "condensation", 250, 250, "sensible", 150, 120);
    EXPECT_EQ(hx->hxst1_check_shell_and_tube_conditions(), 0);
    EXPECT_TRUE(Has(hx->GetWarnings(), "Shell Process = sensible (cooling)\n"));
    // Consistent counter-flow: nothing.
    auto ok = MakeHx(*session, "E101COMP");
    setup(*ok, "sensible", 80, 160, "sensible", 320, 200);
    EXPECT_EQ(ok->hxst1_check_shell_and_tube_conditions(), 1);
    EXPECT_EQ(ok->GetWarnings().GetLength() + ok->GetErrors().GetLength(), 0);
  }
}
