// The reason the command gives for an item that was not sized: the first
// error or warning of the failing step, or what a quiet object would have
// shown, never a text a later step added.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/size_command.h"
#include "app_test_support.h"
#include "exchangers/hx_obj.h"
#include "exchangers/side_hx.h"
#include "host/standin/session.h"
#include "rotating/turb_obj.h"
#include "solids/crsh_obj.h"

namespace {

using app_test::ReplaceAll;

std::string Fixture(const std::string& name) {
  return app_test::FileBytes(std::string(DIMENSOR_FIXTURES) + "/" + name);
}

// The reason the command reports for the document's only item.
std::string ReasonFor(const std::string& document) {
  const std::string path = app_test::ScratchCopy(
      std::string(DIMENSOR_FIXTURES) + "/rotating/comp_centrif.json", "doc.json");
  { std::ofstream(path) << document; }
  dimensor_app::Options options;
  options.document = path;
  dimensor_app::RunReport run;
  std::ostringstream err;
  dimensor_app::SizeDocument(options, run, err);
  app_test::RemoveScratch(path);
  return run.items.size() == 1 ? run.items[0].problem : "no single item";
}

TEST(FailureReason, FirstCauseOfTheFailingStep) {
  // Inlet and exit at 60 PSIA: the compressor's pressure-order error (five
  // lines) in Size; its Commit then adds "Volumetric flow cannot be
  // calculated" with the "Error" slot.
  std::string compressor = Fixture("rotating/comp_centrif.json");
  compressor = ReplaceAll(compressor, "\"value\": 30, \"units\": \"PSIA\"",
                          "\"value\": 60, \"units\": \"PSIA\"");
  compressor = ReplaceAll(compressor, "\"value\": 90, \"units\": \"PSIA\"",
                          "\"value\": 60, \"units\": \"PSIA\"");
  // A heater without ports whose block gives no stream layout: quiet in a
  // batch run, it shows nothing and lists nothing.
  const std::string heater = ReplaceAll(
      Fixture("solids/fur_heater.json"),
      ",\n        \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": \"CRUDE\\nPROCESS\\nINLET\",\n"
      "        \"__STREAMS__EX\": [\"_ex__1\"], \"_ex__1\": \"HOT-CRUDE\\nPROCESS\\nOUTLET\"",
      "");
  const struct {
    const char* label;
    std::string document;
    const char* reason;
  } cases[] = {
      {"compressor", compressor,
       "Size failed: Maximum exit pressure found to be lesser than the minimum inlet pressure."},
      {"quiet heater", heater, "Size failed: Unable to identify streams for the furnace."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    ASSERT_NE(one.document.find("databases"), std::string::npos);
    EXPECT_EQ(ReasonFor(one.document), one.reason);
  }
}

using Json = nlohmann::ordered_json;

// A README sample changed by `change`.
std::string Edited(const std::string& sample, const std::function<void(Json&)>& change) {
  Json document = Json::parse(Fixture("readme/" + sample + ".json"));
  change(document);
  return document.dump(2);
}

// The README's first exchanger (E-201 on block B1), changed by `change`.
std::string Exchanger(const std::function<void(Json&)>& change) {
  return Edited("exchanger", change);
}

Json& ExchangerRecord(Json& document) {
  return document["databases"]["E201COMP"]["E-201"]["slots"];
}

// The slots an exchanger's configuration is read from, as the reasons name them.
const std::string kStreamSlots =
    "(\"Hot inlet stream\", \"Cold inlet stream\", \"Shell inlet stream\" and \"Tube inlet "
    "stream\", or \"Inlet stream\" and \"Exit Stream\")";

// The host's screen order up to Commit on one item of `document`; the
// object's errors after Size, which must fail.
using MakeObject = std::unique_ptr<CSizeEquip> (*)(const char* db, standin::Session& session);
template <typename Class>
std::unique_ptr<CSizeEquip> Make(const char* db, standin::Session& session) {
  return std::make_unique<Class>(0, "", db, "", "SIZE", "", nullptr, session.Project(),
                                 session.SimCase());
}

std::string ScreenOrderFirstError(const std::string& document, const char* db,
                                  MakeObject make) {
  std::string error;
  auto session = standin::Session::LoadText(document, "doc.json", &error);
  if (!session) return "not loaded: " + error;
  session->Install();
  std::unique_ptr<CSizeEquip> item = make(db, *session);
  if (item->IsValid() != 1) return "not valid";
  item->GetLastInfo();
  CStrList names;
  CStrList values;
  item->ReturnValues(names, values);
  item->SetValues(names, values);
  if (item->Size() != 0) return "sized";
  item->Commit();
  const char* first = item->GetErrors().GetTextAt(0);
  return first != nullptr ? first : "no error";
}

}  // namespace

// Items that failed with "no message": each now fails with the missing
// piece named, in the text report and in --json, and on the host's screen
// order where the item itself knows the cause.
TEST(FailureReason, MissingPiecesAreNamed) {
  const std::string no_type =
      Exchanger([](Json& d) { ExchangerRecord(d).erase("Type"); });
  const std::string no_type_air_cooler = Exchanger([](Json& d) {
    ExchangerRecord(d).erase("Type");
    d["databases"]["E201COMP"]["equipment information"]["slots"]["item type code"] =
        "AIR COOLER";
  });
  const std::string no_stream_slots =
      Exchanger([](Json& d) { d["blocks"]["B1"]["slots"] = Json::object(); });
  const std::string missing_block =
      Exchanger([](Json& d) { ExchangerRecord(d)["Type"] = "B9"; });
  const std::string no_object_name =
      Exchanger([](Json& d) { ExchangerRecord(d).erase("object name"); });
  const std::string object_not_in_items =
      Exchanger([](Json& d) { ExchangerRecord(d)["object name"] = "E-999"; });
  const std::string solids_line = Fixture("solids/solids_line.json");
  // The turbine's streams and the side heater's process data come from
  // their block.
  const std::string turbine_without_block = Edited("turbine", [](Json& d) {
    d["databases"]["TB101COMP"]["TB-101"]["slots"].erase("Type");
  });
  const std::string side_heater_without_block = Edited("side-heater", [](Json& d) {
    d["databases"]["E204COMP"]["E-204"]["slots"].erase("Type");
  });
  const std::string side_heater_without_duty = Edited("side-heater", [](Json& d) {
    d["blocks"]["B1"]["slots"].erase("duty (sim)");
    d["blocks"]["B1"]["slots"]["EXIT TEMPERATURE"]["value"] = 0;
  });

  // Half of a pair of stream slots gives no configuration: the air cooler's
  // block without its inlet or its exit, an exchanger's without its tube
  // inlet.
  const auto air_cooler_without = [](const char* slot) {
    return Edited("air-cooler", [slot](Json& d) { d["blocks"]["B1"]["slots"].erase(slot); });
  };
  const std::string air_cooler_without_inlet = air_cooler_without("Inlet stream");
  const std::string air_cooler_without_exit = air_cooler_without("Exit Stream");
  const std::string shell_inlet_alone = Exchanger([](Json& d) {
    d["blocks"]["B1"]["slots"] = Json::object({{"Shell inlet stream", "H1"}});
  });
  // A pump whose "category code" is empty, though its "sizing class" names
  // the class: no group to size it by.
  const std::string pump_without_category = Edited("pump", [](Json& d) {
    Json& info = d["databases"]["P101COMP"]["equipment information"]["slots"];
    info["category code"] = "";
    info["sizing class"] = "pump";
  });
  const std::string half_pair =
      "Size failed: \"%s\" is given but \"%s\" is not (looked for on the component record "
      "\"%s\" and the simulator block \"B1\"): the exchanger has no %s to size from";
  const auto half_pair_reason = [&](const char* given, const char* missing, const char* record,
                                    const char* means) {
    char text[512];
    std::snprintf(text, sizeof text, half_pair.c_str(), given, missing, record, means);
    return std::string(text);
  };

  const std::string no_type_reason =
      "the component record \"E-201\" has no \"Type\" naming its simulator block and no "
      "stream slot of its own " + kStreamSlots + ", and no stream is connected at its ports";
  const std::string crusher_reason =
      "No inlet stream: none is connected at \"INLET\" and none is named by \"Inlet stream\".";
  const struct {
    const char* label;
    const std::string& document;
    const char* db;
    const char* class_name;
    std::string reason;
    MakeObject screen;  // null: the cause is the command's to tell
  } cases[] = {
      {"exchanger without \"Type\"", no_type, "E201COMP", "CHxObj", "Size failed: " + no_type_reason,
       &Make<CHxObj>},
      {"air cooler without \"Type\"", no_type_air_cooler, "E201COMP", "CHxObj",
       "Size failed: " + no_type_reason, &Make<CHxObj>},
      {"block without stream slots", no_stream_slots, "E201COMP", "CHxObj",
       "Size failed: neither the simulator block \"B1\" nor the component record \"E-201\" has "
       "a stream slot " + kStreamSlots + ", and no stream is connected at the item's ports",
       &Make<CHxObj>},
      // Named at start-up; the design that then stops says nothing of its own.
      {"block named by \"Type\" missing", missing_block, "E201COMP", "CHxObj",
       "Size failed: the simulator block \"B9\" named by \"Type\" is not in the document",
       &Make<CHxObj>},
      {"no \"object name\"", no_object_name, "E201COMP", "CHxObj",
       "Commit failed: the component record \"E-201\" has no \"object name\"", nullptr},
      {"\"object name\" not in items", object_not_in_items, "E201COMP", "CHxObj",
       "Commit failed: the component record \"E-201\" names \"E-999\" as its \"object name\", "
       "which is not in items",
       nullptr},
      {"air cooler without its inlet stream", air_cooler_without_inlet, "E203COMP", "CHxObj",
       half_pair_reason("Exit Stream", "Inlet stream", "E-203", "inlet stream"), &Make<CHxObj>},
      {"air cooler without its exit stream", air_cooler_without_exit, "E203COMP", "CHxObj",
       half_pair_reason("Inlet stream", "Exit Stream", "E-203", "exit stream"), &Make<CHxObj>},
      {"shell inlet without tube inlet", shell_inlet_alone, "E201COMP", "CHxObj",
       half_pair_reason("Shell inlet stream", "Tube inlet stream", "E-201", "tube inlet stream"),
       nullptr},
      {"pump with an empty \"category code\"", pump_without_category, "P101COMP", "CPumpObj",
       "start-up failed: The \"category code\" of the \"equipment information\" of the database "
       "\"P101COMP\" is empty. The item cannot be sized.",
       nullptr},
      {"crusher without streams", solids_line, "CR2COMP", "CCrshObj",
       std::string("Size failed: ") + crusher_reason, &Make<CCrshObj>},
      {"turbine without streams", turbine_without_block, "TB101COMP", "CTurbObj",
       "Size failed: No inlet stream: none is connected at \"STEAM SUPPLY\" and none is named "
       "by \"Inlet stream\".",
       &Make<CTurbObj>},
      {"side heater without \"Type\"", side_heater_without_block, "E204COMP", "CSideHx",
       "Size failed: the component record \"E-204\" has no \"Type\" naming the simulator "
       "block that gives the duty and the process temperatures",
       &Make<CSideHx>},
      // The first of the two values missing; a temperature of 0 is none.
      {"side heater without duty", side_heater_without_duty, "E204COMP", "CSideHx",
       "Size failed: the simulator block \"B1\" gives no \"duty (sim)\" (none, or 0)",
       &Make<CSideHx>},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    for (const bool json : {false, true}) {
      SCOPED_TRACE(json ? "--json" : "text");
      const std::string path = app_test::ScratchCopy(
          std::string(DIMENSOR_FIXTURES) + "/rotating/comp_centrif.json", "doc.json");
      { std::ofstream(path) << one.document; }
      std::vector<std::string> args = {"size", path, "--item", one.db};
      if (json) args.push_back("--json");
      const app_test::CommandRun run = app_test::RunArgs(args);
      EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed) << run.out << run.err;
      if (json) {
        const Json report = Json::parse(run.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << run.out;
        ASSERT_EQ(report["items"].size(), 1u) << run.out;
        const Json& item = report["items"][0];
        EXPECT_EQ(item["name"], one.db);
        EXPECT_EQ(item["ok"], false);
        EXPECT_EQ(item["problem"], one.reason);
      } else {
        const std::string line = std::string(one.db) + ": " + one.class_name +
                                 ": not sized: " + one.reason + "\n";
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
      }
      // A project item that is not there is not made up to hold the messages.
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_FALSE(saved.ItemSlot("E-999", "Sizing Error(s)").has_value());
      app_test::RemoveScratch(path);
    }
    if (one.screen != nullptr) {
      SCOPED_TRACE("screen order");
      const std::string size_failed = "Size failed: ";
      EXPECT_EQ(ScreenOrderFirstError(one.document, one.db, one.screen),
                one.reason.substr(size_failed.size()));
    }
  }
}
