// Tests of the vessel object: the two classifications, construction, copies,
// the stream-list accessors, connected streams and the item's ports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "rotating/pump_obj.h"
#include "solids/dc_obj.h"
#include "towers/tw_obj.h"
#include "ves_test_support.h"
#include "framework/message_text.h"

namespace {

using namespace ves_test;

const char* const kV101Slots = R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1" } })";

// V-101 with connectors: two inlets, two vapour outlets and a liquid outlet.
std::string ConnectedSeparator() {
  return Replace(ReadFixture("separator.json"), kV101Slots,
                 R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1",
        "_in__1": "FEED\nPROCESS\nINLET", "_in__2": "DFEED\nPROCESS\nINLET",
        "_vap_ex__0": "VAP\nPROCESS\nVAPOR OUTLET", "_vap_ex__1": "DVAP\nPROCESS\nVAPOR OUTLET",
        "_ll_ex__0": "LIQ\nPROCESS\nLIQUID OUTLET",
        "__STREAMS__IN": "_in__1\n_in__2",
        "__STREAMS__EX": "_vap_ex__0\n_vap_ex__1\n_ll_ex__0" } })");
}

TEST(VesselKinds, CategoryFirstThenItemCodeIgnoringCaseAndBlanks) {
  struct Case {
    const char* category;
    const char* item;
    VesselInputKind input;
    VesselSizingKind sizing;
  };
  const Case cases[] = {
      {"EAT", "SPHERE", VesselInputKind::kAgitated, VesselSizingKind::kAgitated},
      {"dat", "CYLINDER", VesselInputKind::kAgitated, VesselSizingKind::kAgitated},
      {"DVT", "cone btm", VesselInputKind::kStorage, VesselSizingKind::kStorageTank},
      {"DVT", "CONEBTM", VesselInputKind::kStorage, VesselSizingKind::kStorageTank},
      {"DVT", "GAS HOLDER", VesselInputKind::kStorage, VesselSizingKind::kStorageTank},
      {"DVT", "Sphere", VesselInputKind::kStorage, VesselSizingKind::kSphere},
      {"DVT", "SPHEROID", VesselInputKind::kStorage, VesselSizingKind::kSpheroid},
      {"DVT", "CYLINDER", VesselInputKind::kProcess, VesselSizingKind::kProcess},
      {"DHT", "HORIZ DRUM", VesselInputKind::kProcess, VesselSizingKind::kProcess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " / " + c.item);
    EXPECT_EQ(VesselInputKindOf(c.category, c.item), c.input);
    EXPECT_EQ(VesselSizingKindOf(c.category, c.item), c.sizing);
  }
}

TEST(VesselObject, FreshCopiedAndInitializedObjects) {
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session);
  ASSERT_TRUE(vessel->IsValid());
  EXPECT_TRUE(vessel->RecordIsOwn());
  EXPECT_EQ(vessel->Record().diameter, 0.0);
  EXPECT_EQ(vessel->Inlets(), nullptr);

  vessel->GetLastInfo();
  vessel->Record().diameter = 4.2;
  {
    TestVessel copy(*vessel);
    EXPECT_TRUE(copy.RecordIsOwn());
    EXPECT_EQ(copy.Record().diameter, 4.2);
    EXPECT_EQ(copy.Record().hd_ratio, 3.0);
    EXPECT_EQ(Entries(copy.Inlets()), std::vector<std::string>{"FEED"});
    EXPECT_NE(copy.Inlets(), vessel->Inlets());
    copy.Record().diameter = 9.0;
    TestVessel assigned(*MakeVessel(*session, "V102COMP"));
    assigned = copy;
    EXPECT_TRUE(assigned.RecordIsOwn());
    EXPECT_EQ(Entries(assigned.Exits()), (std::vector<std::string>{"VAP", "LIQ"}));
  }
  // The copies are gone: the source keeps its record and lists.
  EXPECT_EQ(vessel->Record().diameter, 4.2);
  EXPECT_EQ(Entries(vessel->Exits()), (std::vector<std::string>{"VAP", "LIQ"}));

  EXPECT_EQ(vessel->Initialize(), 1);
  EXPECT_EQ(vessel->Record().diameter, 0.0);
  EXPECT_EQ(vessel->Record().hd_ratio, 0.0);
  EXPECT_EQ(vessel->Inlets(), nullptr);
  EXPECT_EQ(vessel->Exits(), nullptr);
}

TEST(VesselObject, StreamListAccessors) {
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session);
  void* empty = list2_create();
  EXPECT_EQ(vessel->SetInletStreams(nullptr), 0);
  EXPECT_EQ(vessel->SetInletStreams(empty), 0);
  EXPECT_EQ(vessel->Inlets(), nullptr);

  void* given = list2_create();
  list2_append_to_end(given, "A", 7);
  list2_append_to_end(given, "B", 8);
  EXPECT_EQ(vessel->SetExitStreams(given), 1);
  EXPECT_NE(vessel->Exits(), given);
  vessel->GetExitStreams(empty);
  std::int64_t data = 0;
  ASSERT_EQ(list2_length(empty), 2);
  EXPECT_STREQ(list2_get_item(empty, 1, &data), "B");
  EXPECT_EQ(data, 8);
  list2_delete(given);
  list2_delete(empty);
}

TEST(VesselObject, ConnectedStreamsTakeEveryInletAndTheFirstOfEachOutlet) {
  auto session = Install(ConnectedSeparator());
  auto vessel = MakeVessel(*session);
  EXPECT_EQ(vessel->GetConnectedStreams(), 1);
  EXPECT_EQ(Lines(vessel->Sinks()), (std::vector<std::string>{"FEED", "DFEED"}));
  EXPECT_EQ(Lines(vessel->Sources()), (std::vector<std::string>{"VAP", "LIQ"}));
}

TEST(VesselObject, PortsStayUnlessThisObjectClassifiedTheOutlets) {
  const std::vector<std::string> inlets = {"FEED INLET", "DFEED INLET"};
  const std::vector<std::string> exits = {"VAP VAPOR OUTLET", "DVAP VAPOR OUTLET",
                                          "LIQ LIQUID OUTLET"};
  auto session = Install(ConnectedSeparator());
  {
    // No stream list yet: nothing is rewritten.
    auto vessel = MakeVessel(*session);
    EXPECT_EQ(vessel->UpdateConnectivity(), 1);
    EXPECT_EQ(Ports(*session, "__STREAMS__IN"), inlets);
    EXPECT_EQ(Ports(*session, "__STREAMS__EX"), exits);
  }
  {
    // Stream lists read, no Size: the exits are kept.
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    EXPECT_EQ(vessel->UpdateConnectivity(), 1);
    EXPECT_EQ(Ports(*session, "__STREAMS__IN"), inlets);
    EXPECT_EQ(Ports(*session, "__STREAMS__EX"), exits);
  }
  {
    // A stream step classifies them: one vapour outlet (the later) and the
    // liquid. The vapour exit it replaced keeps its port, written before
    // the outlet, so that a later run reading the ports in order takes the
    // same one last.
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    vessel->Size();
    vessel->Commit();
    EXPECT_EQ(std::string(vessel->Record().vapor_outlet), "DVAP");
    EXPECT_EQ(Ports(*session, "__STREAMS__EX"), exits);
  }
}

}  // namespace

// The calculation notes: FormatMessageText writes what vsnprintf writes, for
// every message format and the values where fixed notation is delicate
// (ties at the last decimal, negative zero, NaN, infinities, values too
// long for the width or for any buffer), and cuts where it cuts.
namespace {

std::string Formatted(std::size_t size, const char* format, ...) {
  std::vector<char> text(size, 'x');
  va_list args;
  va_start(args, format);
  FormatMessageText(text.data(), text.size(), format, args);
  va_end(args);
  return text.data();
}

std::string Printed(std::size_t size, const char* format, ...) {
  std::vector<char> text(size, 'x');
  va_list args;
  va_start(args, format);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  return text.data();
}

}  // namespace

TEST(VesselMessages, FormattedAsVsnprintfFormats) {
  const double values[] = {0.0,     -0.0,   0.125,   0.375,   2.5,     1.005,   -0.001,
                           12.3456, -7.5,   99999.9, 1e300,   -1e300,  1e-300,  6.02e23,
                           NAN,     -NAN,   INFINITY, -INFINITY, 3.14159265358979};
  for (const std::size_t size : {kFormattedTextLen, std::size_t{1}, std::size_t{12}}) {
    for (const double v : values) {
      SCOPED_TRACE(testing::Message() << "value " << v << ", room " << size);
      using namespace ves_text;
      EXPECT_EQ(Formatted(size, kFmtLengthFromRatio, v, 2.0, v),
                Printed(size, kFmtLengthFromRatio, v, 2.0, v));
      EXPECT_EQ(Formatted(size, kFmtLowLiquidLevel, v, v), Printed(size, kFmtLowLiquidLevel, v, v));
      EXPECT_EQ(Formatted(size, kFmtVaporHeight, v, 1.0, v, 0.0, v),
                Printed(size, kFmtVaporHeight, v, 1.0, v, 0.0, v));
      EXPECT_EQ(Formatted(size, kFmtLiquidAssignment, "LIQ", v, "HEAVY", v),
                Printed(size, kFmtLiquidAssignment, "LIQ", v, "HEAVY", v));
      EXPECT_EQ(Formatted(size, "%f|%.0f|%3.1f|%%|%s", v, v, v, "end"),
                Printed(size, "%f|%.0f|%3.1f|%%|%s", v, v, v, "end"));
      // Conversions the notes never use still come out as vsnprintf's.
      EXPECT_EQ(Formatted(size, "%08.2f %-7.1f %+.3e %g %d", v, v, v, v, 42),
                Printed(size, "%08.2f %-7.1f %+.3e %g %d", v, v, v, v, 42));
      // The notes of the towers, pumps and dust collectors go through it too.
      EXPECT_EQ(Formatted(size, tw_text::kFormatHeightTrace, v, 3.0, v, v, v, v, 1.5, v),
                Printed(size, tw_text::kFormatHeightTrace, v, 3.0, v, v, v, v, 1.5, v));
      EXPECT_EQ(Formatted(size, tw_text::kFormatTraysCalc, v, 0.75, v),
                Printed(size, tw_text::kFormatTraysCalc, v, 0.75, v));
      EXPECT_EQ(Formatted(size, tw_text::kFormatTrayCountWarning, v),
                Printed(size, tw_text::kFormatTrayCountWarning, v));
      EXPECT_EQ(Formatted(size, pump_text::kMsgCapacityFormat, v, v, 1.1),
                Printed(size, pump_text::kMsgCapacityFormat, v, v, 1.1));
      EXPECT_EQ(Formatted(size, dc_text::kMsgMaxInletTemperature, v),
                Printed(size, dc_text::kMsgMaxInletTemperature, v));
      EXPECT_EQ(Formatted(size, dc_text::kMsgDiameterRecalculated, v),
                Printed(size, dc_text::kMsgDiameterRecalculated, v));
      std::vector<char> noted(size, 'x');
      FormatMessage(noted.data(), noted.size(), tw_text::kFormatTraysCalc, v, 0.75, v);
      EXPECT_EQ(std::string(noted.data()), Printed(size, tw_text::kFormatTraysCalc, v, 0.75, v));
    }
  }
}

TEST(VesselMessages, FixedTooLongForAnyBufferStillAsVsnprintf) {
  // 1e300 with 200 decimals passes the room for a fixed number.
  EXPECT_EQ(Formatted(kFormattedTextLen, "a %.200f b %s", 1e300, "c"),
            Printed(kFormattedTextLen, "a %.200f b %s", 1e300, "c"));
}
