// Start-up of CSizeEquip: failures and their messages, the success path, the
// simulator block resolution, the accessors, copies and assignment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core_test_equip.h"
#include "host/kvbsob.h"

namespace core_test {
namespace {

// The fixture holds the component database P101COMP with record "P-101", the project item, the
// simulation case with its blocks, and the databases named by the options.
constexpr const char* kFixture = "core_item.json";

// Start-up failures ------------------------------------------------------------

struct FailureCase {
  const char* title;
  std::vector<Edit> edits;
  // The component database name handed to the request; "NOPE" names none in the fixture.
  const char* component_db;
  std::vector<std::string> printed;  // exactly what the host was shown
};

TEST(CoreStartup, EveryFailureShowsItsMessageAndLeavesTheObjectInvalid) {
  const FailureCase cases[] = {
      {"project not valid", {{"\"valid\": true, \"unit_set\"", "\"valid\": false, \"unit_set\""}},
       "P101COMP", {"Current Project is not valid"}},
      {"component database missing", {}, "NOPE",
       {"Could not find <NOPE> database. Please recreate project."}},
      {"no system cache folder", {{"\"SystemCacheDir\": \"C:\\\\KVP\\\\SYSTEM\"", ""}}, "P101COMP",
       {"Cannot obtain SYSTEM directory. Installation error."}},
      {"property database missing", {{"\"C:\\\\KVP\\\\SYSTEM\\\\zedivi\": {}", ""}}, "P101COMP",
       {"Cannot obtain ZEDIVI database. Installation error."}},
      {"utility database named by the options missing", {{"\"MYUTIL\": {}, ", ""}}, "P101COMP",
       {"Could not find <MYUTIL>. Please recreate project."}},
      {"design criteria database missing", {{"\"DESIGN\": {}, ", ""}}, "P101COMP",
       {"Could not find <DESIGN>. Please recreate project."}},
      {"map process database missing", {{"\"KVPPROC\": {}, ", ""}}, "P101COMP",
       {"Could not find <KVPPROC>. Please recreate project."}},
      {"simulation data database missing with a simulator", {{"\"PROC\": {},", ""}}, "P101COMP",
       {"Could not find <PROC>. Please recreate project."}},
      // A missing "equipment information" or "category code" gives no group
      // to size by: named as the component name is.
      {"no equipment information",
       {{"\"equipment information\"", "\"equipment info\""}}, "P101COMP",
       {"The database \"P101COMP\" has no \"equipment information\". The item cannot be sized."}},
      // A component name that opens no record names the slot, the value and
      // the database (the user can mend the document).
      {"no component name", {{"\"component name\": \"P-101\", ", ""}}, "P101COMP",
       {"The \"equipment information\" of the database \"P101COMP\" has no \"component name\". "
        "The item cannot be sized."}},
      {"component record missing", {{"\"component name\": \"P-101\"", "\"component name\": \"P-9\""}},
       "P101COMP",
       {"The \"component name\" \"P-9\" of the database \"P101COMP\" names no record of that "
        "database. The item cannot be sized."}},
      {"no category code", {{"\"category code\": \"DCP\", ", ""}}, "P101COMP",
       {"The \"equipment information\" of the database \"P101COMP\" has no \"category code\". "
        "The item cannot be sized."}},
      {"empty category code", {{"\"category code\": \"DCP\"", "\"category code\": \"  \""}},
       "P101COMP",
       {"The \"category code\" of the \"equipment information\" of the database \"P101COMP\" "
        "is empty. The item cannot be sized."}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case removes or renames one piece of the fixture text, so exactly one start-up check
    // fails.
    auto session = Install(kFixture, c.edits);
    ASSERT_NE(session, nullptr);
    auto equip = SizingObject(*session, c.component_db);
    EXPECT_EQ(equip->IsValid(), 0);
    // The host is shown this one message and nothing else: no second message from a later step.
    EXPECT_EQ(session->Output().printed, c.printed);
    // Start-up failures are printed to the host only; they never enter the warning or error lists
    // that Commit would write back.
    EXPECT_EQ(equip->warnings.GetLength() + equip->errors.GetLength(), 0);
  }
}

// Names one character past their buffers (99 for the request's database
// names, 127 for object names, 511 for the databases the options name) fail
// the start-up with the limit; one that just fits is taken whole.
TEST(CoreStartup, NamesThatDoNotFitFailTheStartUpInsteadOfBeingCut) {
  const std::string db100(100, 'D');
  const std::string name128(128, 'N');
  const std::string file512(512, 'F');
  // printed_start is the beginning of the single printed message, with the long name shortened to
  // its first four characters.
  const struct {
    const char* title;
    std::vector<Edit> edits;
    std::string component_db;
    std::string printed_start;
  } cases[] = {
      {"component database of 100", {{"\"P101COMP\": {", "\"" + db100 + "\": {"}}, db100,
       "The component database name \"DDDD"},
      {"component of 128",
       {{"\"component name\": \"P-101\"", "\"component name\": \"" + name128 + "\""},
        {"\"P-101\": { \"slots\": {\n        \"object name\"",
         "\"" + name128 + "\": { \"slots\": {\n        \"object name\""}},
       "P101COMP", "The component name \"NNNN"},
      {"project item of 128", {{"\"object name\": \"P-101\"", "\"object name\": \"" + name128 + "\""}},
       "P101COMP", "The project item name \"NNNN"},
      {"simulator block of 128", {{"\"Type\": \"B1\"", "\"Type\": \"" + name128 + "\""}},
       "P101COMP", "The simulator block name \"NNNN"},
      // Only the first line names the block, and it alone is measured.
      {"simulator block of 128 on the first line",
       {{"\"Type\": \"B1\"", "\"Type\": \"" + name128 + "\\nB1\""}}, "P101COMP",
       "The simulator block name \"NNNN"},
      {"utility database of 512", {{"\"MYUTIL\" }", "\"" + file512 + "\" }"}}, "P101COMP",
       "The database name \"FFFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto session = Install(kFixture, c.edits);
    ASSERT_NE(session, nullptr);
    auto equip = SizingObject(*session, c.component_db.c_str());
    EXPECT_EQ(equip->IsValid(), 0);
    ASSERT_EQ(session->Output().printed.size(), 1u);
    // rfind with position 0 finds a match only at the start, so this checks the message begins
    // with printed_start.
    EXPECT_EQ(session->Output().printed[0].rfind(c.printed_start, 0), 0u)
        << session->Output().printed[0];
    // Each message also states the limit the name broke, in the words "is longer than".
    EXPECT_NE(session->Output().printed[0].find("is longer than"), std::string::npos);
  }
  // 99 characters fit the request's buffer of 100.
  const std::string db99(99, 'D');
  // The database is renamed in the fixture and the same 99-character name is passed to the
  // request, so both refer to one database.
  auto session = Install(kFixture, {{"\"P101COMP\": {", "\"" + db99 + "\": {"}});
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(SizingObject(*session, db99.c_str())->IsValid(), 1);
  // A long name on a later line of "Type" is not the block's: the first fits.
  auto later_line = Install(kFixture, {{"\"Type\": \"B1\"", "\"Type\": \"B1\\n" + name128 + "\""}});
  ASSERT_NE(later_line, nullptr);
  auto equip = SizingObject(*later_line);
  EXPECT_EQ(equip->IsValid(), 1);
  // Only the first line "B1" is taken as the block name, and no message was printed.
  EXPECT_STREQ(equip->sim_block_name, "B1");
  EXPECT_TRUE(later_line->Output().printed.empty());
}

TEST(CoreStartup, AllDefaultsFailOnTheMissingProject) {
  auto session = Install(kFixture);
  // A default-built object has no project, so the first start-up check fails with the project
  // message even though a session is installed.
  CoreTestEquip equip;
  EXPECT_EQ(equip.IsValid(), 0);
  EXPECT_EQ(session->Output().printed, std::vector<std::string>{"Current Project is not valid"});
}

// Success path -------------------------------------------------------------------

TEST(CoreStartup, SizingStartUpFindsDatabasesObjectsCodesAndUnits) {
  auto session = Install(kFixture);
  auto equip = SizingObject(*session);
  ASSERT_EQ(equip->IsValid(), 1);
  EXPECT_TRUE(session->Output().printed.empty());

  EXPECT_STREQ(equip->comp_file, "P101COMP");
  EXPECT_STREQ(equip->util_file, "MYUTIL");
  EXPECT_STREQ(equip->design_criteria_file, "DESIGN");
  EXPECT_STREQ(equip->proj_file, "KVPPROJ");
  EXPECT_STREQ(equip->map_proc_file, "KVPPROC");
  EXPECT_STREQ(equip->proc_file, "PROC");
  EXPECT_STREQ(equip->size_file, "SIZE");
  // The property database path is the system cache folder "C:\KVP\SYSTEM" with "zedivi" appended;
  // removing either folder entry fails the start-up.
  EXPECT_STREQ(equip->prop_db, "C:\\KVP\\SYSTEM\\zedivi");
  EXPECT_STREQ(equip->args[0], "arg0");
  EXPECT_STREQ(equip->args[2], "arg2");

  EXPECT_STREQ(equip->component_name, "P-101");
  EXPECT_STREQ(equip->category_code, "DCP");
  EXPECT_STREQ(equip->item_code, "CENTRIF");
  EXPECT_STREQ(equip->object_name, "P-101");
  // The full code is the category code and the item code joined by a single blank.
  EXPECT_STREQ(equip->equip_full_code, "DCP CENTRIF");
  EXPECT_STREQ(equip->sim_block_name, "B1");
  EXPECT_STREQ(equip->item_model, "PUMP");
  EXPECT_EQ(equip->user_instance, 7u);
  EXPECT_EQ(equip->simulator_type, KV_SIM_VIREO);
  EXPECT_EQ(equip->GetSimCounter(), KV_SIM_VIREO);
  EXPECT_EQ(equip->unit_type, 0);
  EXPECT_EQ(equip->quiet, 0);
  ASSERT_NE(equip->comp_object, nullptr);
  ASSERT_NE(equip->sim_block_object, nullptr);
  ASSERT_NE(equip->proj_object, nullptr);

  // The project information database did not exist: start-up creates it.
  CkvODB project_info(7, "KVPPROJ", 0);
  // Opened directly by name, the database now exists after start-up.
  EXPECT_NE(project_info.Exists(), 0);

  // No message of an earlier request survives on the record or the item.
  for (const char* slot : {kSlotSizingWarnings, kSlotSizingErrors, kSlotSizingNotes,
                           kSlotSizingCalculations}) {
    CkvSlot value;
    EXPECT_EQ(equip->comp_object->GetValue(slot, value), 0) << slot;
    // Start-up removes these slots from both the component record and the project item, so a
    // failed request cannot leave stale messages behind.
    EXPECT_EQ(equip->proj_object->GetValue(slot, value), 0) << slot;
  }

  // The progress messages in the exact order of the start-up steps; any change to that order or to
  // a step's message shows up here.
  const std::vector<std::string> status = {
      "30 Initializing all the variables",
      "30 Setting program arguments.",
      "30 Assigning program arguments.",
      "30 Setting project database.",
      "30 Obtaining simulator information.",
      "30 Setting property database.",
      "30 Setting remaining project database.",
      "30 Checking the project units of measure.",
      "30 Obtaining equipment information.",
      "30 Obtaining simulator block name.",
      "30 Obtaining KORVAN component information.",
      "30 Obtaining mapping category code.",
      "30 Obtaining mapping item code.",
      "30 Obtaining base simulator block information.",
      "30 Obtaining project component name.",
      "30 Obtaining unit operation model.",
      "30 Completed initializing the sizing variables. Beginning design.",
  };
  EXPECT_EQ(session->Output().status, status);
}

// Accessors fill caller buffers of kNameLen for codes and kFileLen for database names; the item
// model and block name come back as pointers.
TEST(CoreStartup, AccessorsCopyTheMembers) {
  auto session = Install(kFixture);
  auto equip = SizingObject(*session);
  ASSERT_EQ(equip->IsValid(), 1);
  char code[kNameLen];
  char file[kFileLen];
  equip->GetCategoryCode(code);
  EXPECT_STREQ(code, "DCP");
  equip->GetItemCode(code);
  EXPECT_STREQ(code, "CENTRIF");
  equip->getKvEquipFullCode(code);
  EXPECT_STREQ(code, "DCP CENTRIF");
  EXPECT_STREQ(equip->GetItemModel(), "PUMP");
  EXPECT_STREQ(equip->GetSimBlockName(), "B1");
  equip->GetKvpCompFile(file);
  EXPECT_STREQ(file, "P101COMP");
  equip->GetKvpProjFile(file);
  EXPECT_STREQ(file, "KVPPROJ");
  equip->GetProcFile(file);
  EXPECT_STREQ(file, "PROC");
  equip->GetUtilFile(file);
  EXPECT_STREQ(file, "MYUTIL");
}

TEST(CoreStartup, DefaultDatabaseNamesWithoutArgumentsOrOptions) {
  // The component database is renamed to KVPCOMP and the options record renamed, so only defaults
  // remain to find the databases.
  auto session = Install(kFixture, {{"\"P101COMP\"", "\"KVPCOMP\""},
                                    {"\"KORVAN sizer options\"", "\"other options\""}});
  // An empty component database name makes start-up use KVPCOMP, which the first edit created.
  auto equip = SizingObject(*session, "");
  ASSERT_EQ(equip->IsValid(), 1);
  EXPECT_STREQ(equip->comp_file, "KVPCOMP");
  EXPECT_STREQ(equip->size_file, "SIZE");
  // Without options the utility database falls back to UTILITY; in the full fixture the options
  // named MYUTIL.
  EXPECT_STREQ(equip->util_file, "UTILITY");
  EXPECT_STREQ(equip->design_criteria_file, "DESIGN");
  EXPECT_STREQ(equip->proj_file, "KVPPROJ");
  EXPECT_STREQ(equip->map_proc_file, "KVPPROC");
  EXPECT_STREQ(equip->proc_file, "PROC");
}

TEST(CoreStartup, WithoutSimulationCaseNoBlockAndNoSimulationDatabaseNeeded) {
  // With no simulation case, PROC can be removed too: the failure case that removes PROC fails
  // only when a simulator is present.
  auto session = Install(kFixture, {{"\"simulation\": { \"valid\": true, \"simulator\": 1 }",
                                     "\"simulation\": null"},
                                    {"\"PROC\": {},", ""}});
  ASSERT_EQ(session->SimCase(), nullptr);
  auto equip = SizingObject(*session);
  ASSERT_EQ(equip->IsValid(), 1);
  EXPECT_EQ(equip->simulator_type, KV_SIM_NONE);
  EXPECT_EQ(equip->sim_block_object, nullptr);
  // No block is opened, so there is no unit operation model to read.
  EXPECT_STREQ(equip->item_model, "");
}

TEST(CoreStartup, WithoutObjectNameNoProjectItem) {
  // Without "object name" start-up still succeeds, but there is no project item and the full code
  // stays empty.
  auto session = Install(kFixture, {{"\"object name\": \"P-101\", ", ""}});
  auto equip = SizingObject(*session);
  ASSERT_EQ(equip->IsValid(), 1);
  EXPECT_EQ(equip->proj_object, nullptr);
  EXPECT_STREQ(equip->object_name, "");
  EXPECT_STREQ(equip->equip_full_code, "");
}

TEST(CoreStartup, NonInteractiveRequestIsQuiet) {
  auto session = Install(kFixture);
  // The fourth argument 0 marks the request non-interactive, and start-up then sets quiet to 1.
  auto equip = SizingObject(*session, "P101COMP", "", 0);
  ASSERT_EQ(equip->IsValid(), 1);
  EXPECT_EQ(equip->quiet, 1);
}

// Simulator block ------------------------------------------------------------------

struct BlockCase {
  const char* type_slot;  // replaces "Type": "B1" in the component record
  const char* block_name;
  int class_id;  // 0: no block object
  const char* item_model;
};

TEST(CoreStartup, BlockNameAndClassFromTheComponentType) {
  // Blocks named like "PM1" open under a different class id than plain blocks such as "B1"; the
  // item model comes from whichever block was opened.
  const BlockCase cases[] = {
      {"\"Type\": \"B1\"", "B1", 405, "PUMP"},
      {"\"Type0\": \"B1\"", "P-101", 405, "SELF"},  // no "Type": the component's own name
      {"\"Type\": 12.7", "12", 405, "TWELVE"},      // a number's integer part
      {"\"Type\": \"B7\\nB1\"", "B7", 405, "TOWER"},  // a text's first line
      {"\"Type\": \"\\nB1\"", "P-101", 405, "SELF"},  // an empty first line: the own name
      {"\"Type\": [\"PM1\", \"B1\"]", "PM1", 505, "PREMAP"},  // a list's first item
      {"\"Type\": \"T1-tower\"", "B7", 405, "TOWER"},  // a premapped tower names its block
      {"\"Type\": \"NOBLOCK\"", "NOBLOCK", 0, ""},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.type_slot);
    // Each case replaces only the component's "Type" slot; everything else in the fixture stays as
    // is.
    auto session = Install(kFixture, {{"\"Type\": \"B1\"", c.type_slot}});
    auto equip = SizingObject(*session);
    ASSERT_EQ(equip->IsValid(), 1);
    EXPECT_STREQ(equip->sim_block_name, c.block_name);
    EXPECT_STREQ(equip->item_model, c.item_model);
    if (c.class_id == 0) {
      // When the named block does not exist, start-up still succeeds with no block object and an
      // empty item model.
      EXPECT_EQ(equip->sim_block_object, nullptr);
    } else {
      ASSERT_NE(equip->sim_block_object, nullptr);
      EXPECT_EQ(equip->sim_block_object->ClassId(), c.class_id);
    }
  }
}

// Search lists -------------------------------------------------------------------------

TEST(CoreStartup, SearchListsHoldOnlyWholeNames) {
  struct ListCase {
    bool databases;  // else the object list
    std::size_t size;
    const char* expected;
  };
  // Databases P101COMP, PROC, KVPPROJ, KVPPROC; objects P-101 and B1. A list
  // that cannot hold the next name whole ends before it.
  const ListCase cases[] = {
      {true, kFileLen, "P101COMP\nPROC\nKVPPROJ\nKVPPROC"},
      {true, 22, "P101COMP\nPROC\nKVPPROJ"},  // 21 characters and the terminator
      {true, 21, "P101COMP\nPROC"},            // no "KVPPRO" that could match a database
      {true, 9, "P101COMP"},
      {true, 8, ""},
      {false, kFileLen, "P-101\nB1"},
      {false, 9, "P-101\nB1"},
      {false, 8, "P-101"},
  };
  auto session = Install(kFixture);
  auto equip = SizingObject(*session);
  ASSERT_EQ(equip->IsValid(), 1);
  // Worked example: "P101COMP" is 8 characters, so it fits a buffer of 9 with its terminator, and
  // a buffer of 8 holds nothing; "P-101\nB1" is 5 + 1 + 2 = 8 characters, so objects fit 9 but
  // only "P-101" fits 8.
  for (const ListCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.databases ? " databases" : " objects"));
    // The buffer is prefilled with 'x', so a list left without its terminator would fail the
    // string comparison.
    std::vector<char> list(c.size, 'x');
    if (c.databases) {
      equip->BuildDatabaseList(list.data(), list.size());
    } else {
      equip->BuildObjectList(list.data(), list.size());
    }
    EXPECT_STREQ(list.data(), c.expected);
  }
}

// Context and setters ----------------------------------------------------------------

TEST(CoreStartup, SpreadsheetContextIgnoresCaseButNotBlanks) {
  struct ContextCase {
    const char* context;
    int expected;
  };
  // Only "Spreadsheet" in any mix of case gives 0; a leading or trailing blank, an empty text or
  // another word gives 1.
  const ContextCase cases[] = {{"Spreadsheet", 0},  {"SPREADSHEET", 0}, {"spreadSheet", 0},
                               {" Spreadsheet", 1}, {"Spreadsheet ", 1}, {"", 1},
                               {"Screen", 1}};
  auto session = Install(kFixture);
  for (const ContextCase& c : cases) {
    SCOPED_TRACE(c.context);
    // The second argument of SizingObject is the request's context text.
    auto equip = SizingObject(*session, "P101COMP", c.context);
    EXPECT_EQ(equip->GetProjObjectInfo(), c.expected);
  }
}

TEST(CoreStartup, SettersRefuseAnEmptyCode) {
  auto session = Install(kFixture);
  auto equip = SizingObject(*session);
  // An empty code is refused with 0 and the member keeps its earlier value.
  EXPECT_EQ(equip->SetCategoryCode(""), 0);
  EXPECT_STREQ(equip->category_code, "DCP");
  EXPECT_EQ(equip->SetItemCode(""), 0);
  EXPECT_STREQ(equip->item_code, "CENTRIF");
  EXPECT_EQ(equip->SetCategoryCode("DHE"), 1);
  EXPECT_STREQ(equip->category_code, "DHE");
  EXPECT_EQ(equip->SetItemCode("TEMA EXCH"), 1);
  EXPECT_STREQ(equip->item_code, "TEMA EXCH");

  // A code longer than the member is cut, never written past it.
  const std::string long_code(300, 'X');
  EXPECT_EQ(equip->SetCategoryCode(long_code.c_str()), 1);
  // A 300-character code is cut to kNameLen - 1 characters plus its terminator, and the setter
  // still answers 1.
  EXPECT_EQ(std::strlen(equip->category_code), kNameLen - 1);
}

// Selection start-up -----------------------------------------------------------------

TEST(CoreStartup, SelectionObjectServesABlockAlone) {
  auto session = Install(kFixture);
  // This constructor takes the project, the simulation case, a block name and two empty texts, and
  // builds a selection object around the block alone.
  CoreTestEquip equip(session->Project(), session->SimCase(), "B1", "", "");
  ASSERT_EQ(equip.IsValid(), 1);
  EXPECT_EQ(equip.comp_object, nullptr);
  EXPECT_EQ(equip.proj_object, nullptr);
  ASSERT_NE(equip.sim_block_object, nullptr);
  EXPECT_STREQ(equip.component_name, "B1");
  EXPECT_STREQ(equip.item_model, "PUMP");
  // A selection object names no component database but still takes the default utility and size
  // names, and is quiet and non-interactive.
  EXPECT_STREQ(equip.comp_file, "");
  EXPECT_STREQ(equip.util_file, "UTILITY");
  EXPECT_STREQ(equip.size_file, "SIZE");
  EXPECT_EQ(equip.quiet, 1);
  EXPECT_EQ(equip.interactive, 0);
  // Selection runs fewer start-up steps than sizing: no project databases and no equipment
  // information, and it ends with "Beginning selection." instead of "Beginning design.".
  const std::vector<std::string> status = {
      "30 Initializing all the variables",
      "30 Assigning program arguments.",
      "30 Obtaining simulator information.",
      "30 Setting property database.",
      "30 Checking the project units of measure.",
      "30 Obtaining unit operation model.",
      "30 Completed initializing the sizing variables. Beginning selection.",
  };
  EXPECT_EQ(session->Output().status, status);
}

TEST(CoreStartup, SelectionOpensEachBlockUnderItsClass) {
  const struct {
    const char* block;
    const char* block_name;
    int class_id;
  } cases[] = {
      {"B1", "B1", 405},
      {"PM1", "PM1", 505},       // premapped
      {"T1-tower", "B7", 405},   // a premapped tower stands for the block its "Type" names
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    auto session = Install(kFixture);
    // Each block is named directly to the selection constructor; the block actually opened and its
    // class are checked.
    CoreTestEquip equip(session->Project(), session->SimCase(), c.block, "", "");
    ASSERT_EQ(equip.IsValid(), 1);
    EXPECT_STREQ(equip.sim_block_name, c.block_name);
    ASSERT_NE(equip.sim_block_object, nullptr);
    EXPECT_EQ(equip.sim_block_object->ClassId(), c.class_id);
  }
}

TEST(CoreStartup, SelectionFailures) {
  struct SelectionCase {
    const char* title;
    std::vector<Edit> edits;
    const char* block;
    std::vector<std::string> printed;
  };
  // A missing block or a missing simulation case fails without printing anything; the project and
  // system folder failures print the same messages as sizing.
  const SelectionCase cases[] = {
      {"block missing", {}, "NOBLOCK", {}},
      {"no simulation case",
       {{"\"simulation\": { \"valid\": true, \"simulator\": 1 }", "\"simulation\": null"}},
       "B1", {}},
      {"project not valid", {{"\"valid\": true, \"unit_set\"", "\"valid\": false, \"unit_set\""}},
       "B1", {"Current Project is not valid"}},
      {"no system cache folder", {{"\"SystemCacheDir\": \"C:\\\\KVP\\\\SYSTEM\"", ""}}, "B1",
       {"Cannot obtain SYSTEM directory. Installation error."}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.title);
    auto session = Install(kFixture, c.edits);
    CoreTestEquip equip(session->Project(), session->SimCase(), c.block, "", "");
    EXPECT_EQ(equip.IsValid(), 0);
    EXPECT_EQ(session->Output().printed, c.printed);
  }
}

// Copies and assignment ----------------------------------------------------------------

TEST(CoreStartup, CopyRunsTheStartUpAnewWithItsOwnHostObjects) {
  auto session = Install(kFixture);
  // The source is built with the "Spreadsheet" context so that the copy's GetProjObjectInfo
  // answering 0 shows the context was carried over.
  auto source = SizingObject(*session, "P101COMP", "Spreadsheet");
  ASSERT_EQ(source->IsValid(), 1);
  source->warnings.AddTextList("only the source's", '\n');

  // Copy construction runs the sizing start-up again: the copy opens its own host objects on the
  // same records and takes the arguments, but not the messages.
  CoreTestEquip copy(*source);
  ASSERT_EQ(copy.IsValid(), 1);
  EXPECT_NE(copy.comp_object, source->comp_object);
  EXPECT_NE(copy.proj_object, source->proj_object);
  EXPECT_NE(copy.sim_block_object, source->sim_block_object);
  EXPECT_STREQ(copy.comp_object->Name(), "P-101");
  EXPECT_STREQ(copy.args[0], "arg0");
  EXPECT_EQ(copy.GetProjObjectInfo(), 0);
  EXPECT_EQ(copy.warnings.GetLength(), 0);
}

TEST(CoreStartup, CopyOfASelectionObjectRunsTheSizingStartUpWithEmptyTexts) {
  // The selection object has an empty component database name, so its copy looks for the default
  // KVPCOMP; the rename provides it.
  auto session = Install(kFixture, {{"\"P101COMP\"", "\"KVPCOMP\""}});
  CoreTestEquip selection(session->Project(), session->SimCase(), "B1", "", "");
  ASSERT_EQ(selection.IsValid(), 1);

  CoreTestEquip copy(selection);
  ASSERT_EQ(copy.IsValid(), 1);
  EXPECT_EQ(copy.interactive, 0);
  EXPECT_EQ(copy.quiet, 1);
  EXPECT_STREQ(copy.comp_file, "KVPCOMP");
  // The selection object had no program arguments, so each argument of the copy is an empty text.
  for (const auto& arg : copy.args) EXPECT_STREQ(arg, "");
  ASSERT_NE(copy.comp_object, nullptr);
  EXPECT_STREQ(copy.component_name, "P-101");
}

TEST(CoreStartup, AssignmentGivesTheTargetViewsOfItsOwn) {
  auto session = Install(kFixture);
  auto source = SizingObject(*session);
  ASSERT_EQ(source->IsValid(), 1);
  source->warnings.AddTextList("first\nsecond", '\n');
  {
    // The target starts as a selection object on block PM1, so the assignment must replace its
    // block view as well as add the record and item views.
    CoreTestEquip target(session->Project(), session->SimCase(), "PM1", "", "");
    ASSERT_EQ(target.IsValid(), 1);
    // Unlike copy construction, assignment also brings over the messages, as the warning count of
    // 2 shows.
    target = *source;
    EXPECT_EQ(target.IsValid(), 1);
    ASSERT_NE(target.comp_object, nullptr);
    EXPECT_NE(target.comp_object, source->comp_object);
    EXPECT_NE(target.sim_block_object, source->sim_block_object);
    EXPECT_NE(target.proj_object, source->proj_object);
    EXPECT_STREQ(target.comp_object->Name(), "P-101");
    EXPECT_STREQ(target.sim_block_object->Name(), "B1");
    EXPECT_STREQ(target.proj_object->Name(), "P-101");
    EXPECT_STREQ(target.component_name, "P-101");
    EXPECT_EQ(target.warnings.GetLength(), 2);

    // A write through the target's view is seen through the source's.
    target.comp_object->SetValue("CpRemarks1", "shared record", 0);
    char text[64] = {};
    EXPECT_NE(source->comp_object->GetValue("CpRemarks1", text, sizeof text), 0);
    EXPECT_STREQ(text, "shared record");
  }
  // The target is gone; the source's own views still work.
  CkvSlot slot;
  // The target's destruction deleted only its own views; the source's record view still reads.
  EXPECT_NE(source->comp_object->GetValue("object name", slot), 0);

  // Self-assignment through a reference must keep the existing view object rather than replace it.
  CoreTestEquip& self = *source;
  CkvValueObject* const record = source->comp_object;
  *source = self;
  // The same view pointer is still in place after assigning the object to itself.
  EXPECT_EQ(source->comp_object, record);
}

}  // namespace
}  // namespace core_test
