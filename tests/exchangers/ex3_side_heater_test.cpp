// Side heaters and coolers: the block's process data, the short design
// route and the write-back, in the host's batch order.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ex3_test_support.h"
#include "hx_commit_support.h"
#include "exchangers/side_hx.h"
#include "host/kvapi.h"

using namespace ex3_test;

namespace {

class TestSideHx : public CSideHx {
 public:
  using CSideHx::CSideHx;
  HX_INFO& Rec() { return *record; }
};

std::unique_ptr<TestSideHx> MakeSide(standin::Session& session, const char* db,
                                     int interactive = 0) {
  auto hx = std::make_unique<TestSideHx>(interactive, "", db, "", "", "", nullptr,
                                         session.Project(), session.SimCase());
  EXPECT_EQ(hx->IsValid(), 1) << db;
  return hx;
}

std::unique_ptr<standin::Session> InstallSide() {
  return Install(ReadFixture("ex3_side_heater.json"));
}

CkvSlot ComponentSlot(standin::Session& session, const char* db, const char* object,
                      const char* slot) {
  CkvGenericObject view(session.Project(), db, object, 0, nullptr, 0);
  CkvSlot value;
  view.GetValue(slot, value);
  return value;
}

}  // namespace

// Block: 2.4E6 BTU/H, 150 -> 250 DEG F, 80 PSIA; project item LMTD 60 and U
// 70; overdesign 1.2. No side temperatures: F 0.9, corrected MTD 54; U 50
// replaces 70: raw area 2.4E6/(50 x 54) = 888.89 SF, UA 2.4E6/54 = 44,444,
// area 1.2 x 888.89 = 1066.67 SF.
TEST(Ex3SideHeater, BatchOrderDesignsFromTheBlock) {
  auto session = InstallSide();
  ASSERT_TRUE(session);
  {
    auto hx = MakeSide(*session, "E201COMP");
    ASSERT_EQ(hx->GetLastInfo(), 1);
    HX_INFO& r = hx->Rec();
    EXPECT_EQ(r.duty, 2.4e6);
    EXPECT_EQ(r.proc_t_in, 150);
    EXPECT_EQ(r.proc_t_out, 250);
    EXPECT_NEAR(r.proc_p_in, 80, 1e-9);
    EXPECT_STREQ(hx->GetSubItemModel(), "Side heater 3");
    ASSERT_EQ(hx->Size(), 1);
    EXPECT_STREQ(r.tema_type, "BEU");
    EXPECT_STREQ(r.proc_ht_process, "sensible");
    EXPECT_EQ(r.f_factor, 0.9);
    EXPECT_EQ(r.u_coeff, 50);
    EXPECT_NEAR(r.raw_area, 888.889, 5e-4);
    EXPECT_NEAR(r.ua, 44444.4, 0.05);
    EXPECT_NEAR(r.area, 1066.667, 5e-4);
    EXPECT_STREQ(r.util_name, "LPS");
    EXPECT_EQ(hx->GetErrors().GetLength(), 0);
  }
}

// The results of the design above, and no operating or design temperature
// or design pressure slots: the side heater sets no shell or tube values to
// work them out from.
TEST(Ex3SideHeater, WriteBack) {
  auto session = InstallSide();
  ASSERT_TRUE(session);
  {
    auto hx = MakeSide(*session, "E201COMP");
    ASSERT_EQ(hx->GetLastInfo(), 1);
    ASSERT_EQ(hx->Size(), 1);
    EXPECT_EQ(hx->Commit(), 1);
    EXPECT_EQ(hx->UpdateSizeInfo(), 1);
  }
  EXPECT_NEAR(ComponentSlot(*session, "E201COMP", "E-201", "CpHeatTransferArea").Number(),
              1066.667, 5e-3);
  EXPECT_NEAR(ComponentSlot(*session, "E201COMP", "E-201", "Overall U").Number(), 50, 1e-9);
  EXPECT_NEAR(ComponentSlot(*session, "E201COMP", "E-201", "UA").Number(), 44444.4, 0.05);
  EXPECT_NEAR(ComponentSlot(*session, "E201COMP", "E-201", "RAW SURFACE AREA").Number(), 888.889,
              5e-3);
  EXPECT_STREQ(ComponentSlot(*session, "E201COMP", "E-201", "CpTEMAType").Text(), "BEU");
  for (const char* slot : {"CpOperatingTemperatureShell", "CpOperatingTemperatureTube",
                           "CpDesignTemperatureShell", "CpDesignTemperatureTube",
                           "CpDesignGaugePressureShell", "CpTubeDesignGaugePressure"}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(ComponentSlot(*session, "E201COMP", "E-201", slot).IsValid());
  }
}

// Sized again, the stored area is read back as given and nothing is worked
// out: U and UA stay as the first design wrote them with that area (50 and
// 44,444, so U x area / overdesign = UA), never zeroed nor replaced by the
// project item's 70.
TEST(Ex3SideHeater, SizedAgainKeepsItsUAndUa) {
  auto session = InstallSide();
  ASSERT_TRUE(session);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    auto hx = MakeSide(*session, "E201COMP");
    ASSERT_EQ(hx->GetLastInfo(), 1);
    ASSERT_EQ(hx->Size(), 1);
    EXPECT_EQ(hx->Commit(), 1);
    EXPECT_NEAR(ComponentSlot(*session, "E201COMP", "E-201", "Overall U").Number(), 50, 1e-9);
    EXPECT_NEAR(ComponentSlot(*session, "E201COMP", "E-201", "UA").Number(), 44444.4, 0.05);
    EXPECT_NEAR(ComponentSlot(*session, "E201COMP", "E-201", "CpHeatTransferArea").Number(),
                1066.667, 5e-3);
  }
}

TEST(Ex3SideHeater, GivenAreaMissingLmtdNegativeDutyAndNoBlock) {
  auto session = InstallSide();
  ASSERT_TRUE(session);
  {
    // A given area is kept and nothing is worked out.
    auto hx = MakeSide(*session, "E202COMP");
    hx->GetLastInfo();
    ASSERT_EQ(hx->Size(), 1);
    EXPECT_EQ(hx->Rec().area, 300);
    EXPECT_EQ(hx->Rec().u_coeff, 0);
    EXPECT_STREQ(hx->Rec().tema_type, "");
  }
  {
    // No LMTD: no temperature difference to design with, and the error says
    // where it is given.
    auto hx = MakeSide(*session, "E203COMP", /*interactive=*/1);
    hx->GetLastInfo();
    EXPECT_EQ(hx->Size(), 0);
    const char* no_lmtd =
        "No \"LMTD\" is given: a side heater's temperature difference is its \"LMTD\" on the "
        "project item or the component record. Temperature difference is insufficient to "
        "perform the heat transfer.";
    EXPECT_EQ(Joined(hx->GetErrors()), no_lmtd);
    EXPECT_EQ(session->Output().printed.back(), no_lmtd);
    EXPECT_EQ(hx->Rec().area, 0);
    EXPECT_TRUE(std::isfinite(hx->Rec().raw_area));
  }
  {
    // A side cooler's negative block duty is designed with its magnitude:
    // 1E6 / (50 x 0.9 x 60) = 370.37 SF raw, UA 1E6/54 = 18,519, x 1.2 =
    // 444.44 SF.
    auto hx = MakeSide(*session, "E204COMP");
    hx->GetLastInfo();
    EXPECT_EQ(hx->Rec().duty, -1.0e6);
    ASSERT_EQ(hx->Size(), 1);
    EXPECT_EQ(hx->Rec().duty, 1.0e6);
    EXPECT_NEAR(hx->Rec().raw_area, 370.370, 5e-4);
    EXPECT_NEAR(hx->Rec().ua, 18518.5, 0.05);
    EXPECT_NEAR(hx->Rec().area, 444.444, 5e-4);
    EXPECT_STREQ(hx->Rec().util_name, "CW");
    EXPECT_EQ(hx->GetErrors().GetLength(), 0);
  }
  {
    auto hx = MakeSide(*session, "E205COMP");
    hx->GetLastInfo();
    EXPECT_EQ(hx->Size(), 0);
  }
}

TEST(Ex3SideHeater, CopyAndAssignmentKeepTheSubItemModel) {
  auto session = InstallSide();
  ASSERT_TRUE(session);
  auto hx = MakeSide(*session, "E201COMP");
  hx->GetLastInfo();
  TestSideHx copy(*hx);
  EXPECT_STREQ(copy.GetSubItemModel(), "Side heater 3");
  EXPECT_EQ(copy.Rec().duty, 2.4e6);
  auto other = MakeSide(*session, "E204COMP");
  *other = *hx;
  EXPECT_STREQ(other->GetSubItemModel(), "Side heater 3");
  copy.Rec().duty = 1;
  EXPECT_EQ(hx->Rec().duty, 2.4e6);
}

// The host's screen order: the lists go out and come back before Size; the
// design, the missing-LMTD error and the write-back are those of the batch.
TEST(Ex3SideHeater, ScreenOrder) {
  auto session = InstallSide();
  ASSERT_TRUE(session);
  {
    auto hx = MakeSide(*session, "E201COMP");
    ASSERT_EQ(hx->GetLastInfo(), 1);
    CStrList names;
    CStrList values;
    ASSERT_EQ(hx->ReturnValues(names, values), 1);
    hx->SetValues(names, values);
    ASSERT_EQ(hx->Size(), 1);
    EXPECT_NEAR(hx->Rec().area, 1066.667, 5e-4);
    EXPECT_EQ(hx->Commit(), 1);
  }
  EXPECT_NEAR(ComponentSlot(*session, "E201COMP", "E-201", "CpHeatTransferArea").Number(),
              1066.667, 5e-3);
  EXPECT_FALSE(ComponentSlot(*session, "E201COMP", "E-201", "CpOperatingTemperatureTube").IsValid());
  EXPECT_FALSE(ComponentSlot(*session, "E201COMP", "E-201", "CpDesignTemperatureShell").IsValid());
  auto missing = MakeSide(*session, "E203COMP");
  missing->GetLastInfo();
  CStrList names;
  CStrList values;
  missing->ReturnValues(names, values);
  missing->SetValues(names, values);
  EXPECT_EQ(missing->Size(), 0);
  EXPECT_TRUE(Has(missing->GetErrors(),
                  "Temperature difference is insufficient to perform the heat transfer."));
  EXPECT_TRUE(std::isfinite(missing->Rec().area));
}

// A failed design writes no results, in the batch and the screen order: the
// side heater without an LMTD (its block gives 2.4E6 BTU/H, and U would be
// 50) and the one without a block keep the duty and U an earlier run stored
// (1.5E6 BTU/H, 65), get no UA, area or TEMA type, and get their errors.
TEST(Ex3SideHeater, FailedDesignWritesNoResults) {
  for (bool screen : {false, true}) {
    for (const std::string item : {"E-203", "E-205"}) {
      SCOPED_TRACE(testing::Message() << item << (screen ? ", screen order" : ", batch order"));
      nlohmann::json doc = nlohmann::json::parse(ReadFixture("ex3_side_heater.json"));
      const std::string db = "E" + item.substr(2) + "COMP";
      nlohmann::json& slots = doc["databases"][db][item]["slots"];
      slots["DUTY"] = {{"value", 1.5e6}, {"units", "BTU/H"}};
      slots["Overall U"] = {{"value", 65}, {"units", "BTU/H/SF/DEG F"}};
      auto session = Install(doc.dump());
      ASSERT_TRUE(session);
      {
        auto hx = MakeSide(*session, db.c_str());
        EXPECT_EQ(hx_commit_test::SizeAndCommit(*hx, screen), 0);
      }
      const auto stored = [&](const char* slot) {
        return ComponentSlot(*session, db.c_str(), item.c_str(), slot);
      };
      EXPECT_EQ(stored("DUTY").Number(), 1.5e6);
      EXPECT_EQ(stored("Overall U").Number(), 65);
      for (const char* slot : {"UA", "CpHeatTransferArea", "CpTEMAType"})
        EXPECT_FALSE(stored(slot).IsValid()) << slot;
      CkvProjectObject project_item(item.c_str(), KV_CLASS_PROJECT_ITEM, session->Project(), 0);
      CkvSlot errors;
      project_item.GetValue("Sizing Error(s)", errors);
      EXPECT_TRUE(errors.IsValid() && errors.Text()[0] != '\0');
    }
  }
}

namespace {

// One run of E-<item> in a fresh session of the fixture (English or metric):
// the batch order, or the screen order with the list shown handed back and
// `typed` (name, text; null for none) put in the place of what it showed.
struct SideRun {
  std::string saved;
  double area_sf = 0.0;
  double raw_area_sf = 0.0;
  double ua = 0.0;  // BTU/H/DEG F
  double tube_od_in = -1.0;  // -1: not written
};

// "E201COMP" holds "E-201".
std::string ItemOf(const std::string& db) { return "E-" + db.substr(1, 3); }

SideRun RunSide(const char* db, bool metric, bool screen, const char* typed_name = nullptr,
                const char* typed_text = nullptr) {
  nlohmann::json doc = nlohmann::json::parse(ReadFixture("ex3_side_heater.json"));
  if (metric) doc["project"]["unit_set"] = "metric";
  auto session = Install(doc.dump());
  SideRun run;
  if (!session) return run;
  {
    auto hx = MakeSide(*session, db);
    EXPECT_EQ(hx->GetLastInfo(), 1);
    if (screen) {
      CStrList names;
      CStrList values;
      EXPECT_EQ(hx->ReturnValues(names, values), 1);
      CStrList edited_names;
      CStrList edited_values;
      bool placed = false;
      for (int i = 0; i < names.GetLength(); ++i) {
        const bool here = typed_name != nullptr && std::string(names.GetTextAt(i)) == typed_name;
        edited_names.Append(names.GetTextAt(i), 0);
        edited_values.Append(here ? typed_text : values.GetTextAt(i), 0);
        placed = placed || here;
      }
      if (typed_name != nullptr && !placed) {
        edited_names.Append(typed_name, 0);
        edited_values.Append(typed_text, 0);
      }
      EXPECT_EQ(hx->SetValues(edited_names, edited_values), 1) << hx->GetErrors().Joined("\n");
    }
    EXPECT_EQ(hx->Size(), 1) << hx->GetErrors().Joined("\n");
    EXPECT_EQ(hx->Commit(), 1);
    if (!screen) hx->UpdateSizeInfo();
  }
  const auto number = [&](const char* slot, const char* units, double* out) {
    CkvSlot value = ComponentSlot(*session, db, ItemOf(db).c_str(), slot);
    if (value.IsValid()) {
      EXPECT_TRUE(value.GetValueInUnits(units, *out)) << slot;
    }
  };
  number("CpHeatTransferArea", "SF", &run.area_sf);
  number("RAW SURFACE AREA", "SF", &run.raw_area_sf);
  number("UA", "BTU/H/DEG F", &run.ua);
  number("CpTubeOutsideDiameter", "INCHES", &run.tube_od_in);
  run.saved = session->SaveText();
  return run;
}

}  // namespace

// The screen order with the list shown handed back unchanged gives the design
// the batch order gives, slot for slot: the screen takes no tube geometry the
// side heater never reads (before, a 1 in tube of 20 ft on a 1.25 in
// triangular pitch, two passes, was written). A value typed is taken as
// typed: a 3/4 in tube (19.05 MM) is written and nothing else moves; an LMTD
// of 36 DEG F (20 DEG C as a difference) gives 0.9 x 36 = 32.4, so
// 2.4E6 / (50 x 32.4) = 1481.48 SF raw, UA 2.4E6 / 32.4 = 74,074.07 and
// 1.2 x 1481.48 = 1777.78 SF (60 DEG F untyped: 1066.67 SF).
TEST(Ex3SideHeater, ScreenOrderGivesTheBatchDesignAndTakesWhatIsTyped) {
  const struct {
    const char* db;
    bool metric;
    const char* typed_name;
    const char* typed_text;
    double tube_od_in;  // -1: not written
    double area_sf;     // 0: the batch order's
    double raw_area_sf;
    double ua;
  } cases[] = {
      {"E201COMP", false, nullptr, nullptr, -1.0, 0.0, 0.0, 0.0},
      {"E201COMP", true, nullptr, nullptr, -1.0, 0.0, 0.0, 0.0},
      {"E204COMP", false, nullptr, nullptr, -1.0, 0.0, 0.0, 0.0},
      {"E204COMP", true, nullptr, nullptr, -1.0, 0.0, 0.0, 0.0},
      {"E201COMP", false, "CpTubeOutsideDiameter", "0.75\nINCHES", 0.75, 0.0, 0.0, 0.0},
      {"E201COMP", true, "CpTubeOutsideDiameter", "19.05\nMM", 0.75, 0.0, 0.0, 0.0},
      {"E201COMP", false, "LMTD", "36\nDEG F", -1.0, 1777.778, 1481.481, 74074.07},
      {"E201COMP", true, "LMTD", "20\nDEG C", -1.0, 1777.778, 1481.481, 74074.07},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.db << (c.metric ? " metric" : " english") << ", typed "
                                    << (c.typed_name != nullptr ? c.typed_name : "nothing"));
    const SideRun batch = RunSide(c.db, c.metric, false);
    const SideRun screen = RunSide(c.db, c.metric, true, c.typed_name, c.typed_text);
    EXPECT_NEAR(screen.tube_od_in, c.tube_od_in, 1e-9);
    const std::string name = ItemOf(c.db);
    nlohmann::json batch_slots = hx_commit_test::SlotsButConnectors(batch.saved, c.db, name.c_str());
    nlohmann::json screen_slots =
        hx_commit_test::SlotsButConnectors(screen.saved, c.db, name.c_str());
    for (const char* geometry : {"CpTubePitch", "CpTubeLengthExtended", "CpNumberTubePasses"})
      EXPECT_FALSE(screen_slots.contains(geometry)) << geometry;
    EXPECT_EQ(screen_slots.value("CpTubePitchSymbol", nlohmann::json()),
              batch_slots.value("CpTubePitchSymbol", nlohmann::json()));
    if (c.area_sf > 0.0) {
      EXPECT_NEAR(screen.area_sf, c.area_sf, 1e-3);
      EXPECT_NEAR(screen.raw_area_sf, c.raw_area_sf, 1e-3);
      EXPECT_NEAR(screen.ua, c.ua, 1e-2);
      continue;
    }
    // Apart from what was typed, slot for slot the batch order's.
    if (c.typed_name != nullptr) screen_slots.erase(c.typed_name);
    EXPECT_EQ(screen_slots, batch_slots);
  }
}

namespace {

// One run of the README side heater E-204 on `doc_text`: the batch order, or
// the screen order with the list shown handed back and `typed` (name, text;
// null for none) put in the place of what it showed. The saved document
// and the written area (SF), LMTD (DEG F) and duty (BTU/H).
struct ReadmeSideRun {
  std::string saved;
  double area_sf = 0.0;
  double lmtd_f = 0.0;
  double duty = 0.0;
};

ReadmeSideRun RunReadmeSide(const std::string& doc_text, bool screen,
                            const char* typed_name = nullptr, const char* typed_text = nullptr) {
  constexpr const char* kDb = "E204COMP";
  ReadmeSideRun run;
  auto session = Install(doc_text);
  if (!session) return run;
  {
    auto hx = MakeSide(*session, kDb);
    EXPECT_EQ(hx->GetLastInfo(), 1);
    if (screen) {
      CStrList names;
      CStrList values;
      EXPECT_EQ(hx->ReturnValues(names, values), 1);
      CStrList edited_names;
      CStrList edited_values;
      bool placed = false;
      for (int i = 0; i < names.GetLength(); ++i) {
        const bool here = typed_name != nullptr && std::string(names.GetTextAt(i)) == typed_name;
        edited_names.Append(names.GetTextAt(i), 0);
        edited_values.Append(here ? typed_text : values.GetTextAt(i), 0);
        placed = placed || here;
      }
      if (typed_name != nullptr && !placed) {
        edited_names.Append(typed_name, 0);
        edited_values.Append(typed_text, 0);
      }
      EXPECT_EQ(hx->SetValues(edited_names, edited_values), 1) << hx->GetErrors().Joined("\n");
    }
    EXPECT_EQ(hx->Size(), 1) << hx->GetErrors().Joined("\n");
    EXPECT_EQ(hx->Commit(), 1);
    if (!screen) hx->UpdateSizeInfo();
  }
  const auto number = [&](const char* slot, const char* units, double* out) {
    CkvSlot value = ComponentSlot(*session, kDb, "E-204", slot);
    if (value.IsValid() && value.HasUnits() && std::string(units) == "DEG F" &&
        std::string(value.Units()) == "DEG C") {
      *out = value.Number() * 1.8;  // a mean difference converts as a difference
      return;
    }
    if (value.IsValid()) {
      EXPECT_TRUE(value.GetValueInUnits(units, *out)) << slot;
    }
  };
  number("CpHeatTransferArea", "SF", &run.area_sf);
  number("LMTD (Uncorrected)", "DEG F", &run.lmtd_f);
  number("DUTY", "BTU/H", &run.duty);
  run.saved = session->SaveText();
  return run;
}

}  // namespace

// What was typed on the screen stands with the area it made, on every later
// run in either order, as a typed factor does. README side heater: block
// duty 2.4E6 BTU/H, the project item's LMTD 60 DEG F, F 0.9, U 50.
//   LMTD 90 typed (50 DEG C as a difference): 2.4E6 / (50 x 0.9 x 90) =
//     592.593 SF; run 2 keeps 90 beside it (before: LMTD 60 written beside
//     592.593).
//   DUTY 3.6E6 typed (1 055 055.85 W): 3.6E6 / (50 x 0.9 x 60) = 1333.33 SF;
//     run 2 keeps 3.6E6 beside it (before: the block's 2.4E6).
TEST(Ex3SideHeater, TypedLmtdAndDutyStandWithTheAreaTheyMade) {
  const struct {
    bool metric;
    const char* typed_name;
    const char* typed_text;
    double area_sf, lmtd_f, duty;
  } cases[] = {
      {false, "LMTD", "90\nDEG F", 592.593, 90.0, 2.4e6},
      {true, "LMTD", "50\nDEG C", 592.593, 90.0, 2.4e6},
      {false, "DUTY", "3600000\nBTU/H", 1333.333, 60.0, 3.6e6},
      {true, "DUTY", "1055055.85262\nW", 1333.333, 60.0, 3.6e6},
  };
  for (const auto& c : cases) {
    for (bool later_screen : {false, true}) {
      SCOPED_TRACE(testing::Message() << (c.metric ? "metric" : "english") << ", typed "
                                      << c.typed_name << ", later runs in the "
                                      << (later_screen ? "screen" : "batch") << " order");
      nlohmann::json doc = nlohmann::json::parse(
          ReadFixture("../readme/side-heater.json"));
      if (c.metric) doc["project"]["unit_set"] = "metric";
      const ReadmeSideRun first = RunReadmeSide(doc.dump(), true, c.typed_name, c.typed_text);
      EXPECT_NEAR(first.area_sf, c.area_sf, 1e-3);
      EXPECT_NEAR(first.lmtd_f, c.lmtd_f, 1e-6);
      EXPECT_NEAR(first.duty, c.duty, 1e-2);
      const ReadmeSideRun second = RunReadmeSide(first.saved, later_screen);
      EXPECT_NEAR(second.area_sf, c.area_sf, 1e-3);
      EXPECT_NEAR(second.lmtd_f, c.lmtd_f, 1e-6);
      EXPECT_NEAR(second.duty, c.duty, 1e-2);
      // The project item's LMTD 60, or the block's duty, given since is
      // said and not used.
      EXPECT_NE(second.saved.find("given is not used: the stored \\\"CpHeatTransferArea\\\""),
                std::string::npos);
      const ReadmeSideRun third = RunReadmeSide(second.saved, later_screen);
      EXPECT_EQ(third.saved, second.saved);
    }
  }
}
