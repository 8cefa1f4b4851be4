// CTwObj: the fourteen stream lists of a column, the overhead and bottoms
// sort of plain exit streams, and the item's ports written from the lists.
#include <cstdint>

#include "host/genx32.h"
#include "host/kvlista.h"
#include "framework/stream_amount.h"
#include "towers/tw_obj.h"

using namespace tw_text;

namespace {

// The stream class the sort opens plain exit streams under.
constexpr int kProcessStreamClass = KV_CLASS_PROCESS_STREAM;
// Message box style of the missing-streams warning (exclamation).
constexpr unsigned kWarningBoxStyle = MB_OK | MB_ICONEXCLAMATION;

struct KindList {
  void** list;
  const char* slot;
};

}  // namespace

int CTwObj::GetStreamInfo() {
  WriteStatus(kStatusCheckingInlets);
  if (inlet_streams == nullptr) {
    const KindList inlets[] = {
        {&feed_streams, kSlotInletStream},
        {&pumparound_exit_streams, kSlotPumparoundExit},
        {&side_exchanger_exit_streams, kSlotSideExchangerExit},
        {&decanter_return_streams, kSlotDecanterReturn},
        {&reflux_streams, kSlotReflux},
        {&bottoms_return_streams, kSlotBottomsReturn},
    };
    inlet_streams = list2_create();
    for (const KindList& kind : inlets) {
      *kind.list = list2_create();
      if (GetStreams(-1, kind.slot, "", *kind.list)) list2_append_lists(inlet_streams, *kind.list);
    }
  }
  WriteStatus(kStatusCheckingExits);
  if (exit_streams == nullptr) {
    const KindList exits[] = {
        {&overhead_streams, kSlotOverheadExit},
        {&bottoms_product_streams, kSlotBottomsProduct},
        {&bottoms_exit_streams, kSlotBottomsExit},
        {&pumparound_inlet_streams, kSlotPumparoundInlet},
        {&side_exchanger_inlet_streams, kSlotSideExchangerInlet},
        {&decanter_inlet_streams, kSlotDecanterInlet},
    };
    exit_streams = list2_create();
    for (const KindList& kind : exits) {
      *kind.list = list2_create();
      if (GetStreams(-1, kind.slot, "", *kind.list)) list2_append_lists(exit_streams, *kind.list);
    }
    if (list2_length(exit_streams) == 0) {
      GetStreams(-1, kSlotExitStream, "", exit_streams);
      if (!IsModelSideStripper() && SameTextIgnoringCase(item_model, kModelTebro))
        GetOvhdBottomsStreams();
    }
  }
  if (list2_length(inlet_streams) == 0 || list2_length(exit_streams) == 0) {
    warnings.AddTextList(kMsgStreamsMissing, '\n');
    if (!quiet) m_messageBox(parent_window, kMsgStreamsMissing, kBoxCaption, kWarningBoxStyle);
  }
  return 1;
}

void CTwObj::GetOvhdBottomsStreams() {
  const int count = exit_streams ? list2_length(exit_streams) : 0;
  if (count == 0) return;
  int lightest = 0;
  int heaviest = 0;
  double lightest_density = 0.0;
  double heaviest_density = 0.0;
  // Not reset between streams: a stream without a density counts with the
  // density of the stream before it.
  double density = 0.0;
  for (int i = 0; i < count; ++i) {
    const char* name = list2_get_item(exit_streams, i, nullptr);
    CkvStream stream(name, kProcessStreamClass, project, 0);
    // A negative density is left out (said), as a missing one: the density
    // of the stream before stands.
    const double read = tw_stream_amount(stream, name, kStreamTotalDensity, kUnitsPcf);
    if (read > 0.0) density = read;
    if (i == 0) {
      lightest_density = heaviest_density = density;
      continue;
    }
    if (density >= heaviest_density) {
      heaviest = i;
      heaviest_density = density;
    }
    if (density <= lightest_density) {
      lightest = i;
      lightest_density = density;
    }
  }
  std::int64_t data = 0;
  const char* name = list2_get_item(exit_streams, lightest, &data);
  list2_append_to_end(overhead_streams, name, data);
  name = list2_get_item(exit_streams, heaviest, &data);
  list2_append_to_end(bottoms_exit_streams, name, data);
  for (int i = 0; i < count; ++i) {
    if (i == lightest || i == heaviest) continue;
    name = list2_get_item(exit_streams, i, &data);
    list2_append_to_end(side_exchanger_inlet_streams, name, data);
  }
  if (list2_length(side_exchanger_inlet_streams) > 0)
    lib_func_append_ports(comp_file, component_name, kExitConnectorList,
                          side_exchanger_inlet_streams, kPortDraw, kPrefixExitConnector, 2);
}

int CTwObj::UpdateConnectivity() {
  struct PortList {
    void* list;
    const char* port;
  };
  // Each list is written as lib_func_append_ports writes it; a side's
  // connectors are read once however many lists it takes.
  auto write = [](PortAppender& appender, const PortList& ports, const char* prefix,
                  int direction) {
    if (ports.list != nullptr && list2_length(ports.list) > 0)
      appender.AppendAll(ports.list, ports.port, prefix, direction);
  };
  // A side whose new list holds no stream keeps the item's connectors: a
  // tower known only from its connectors would otherwise lose them all.
  if (inlet_streams != nullptr && list2_length(inlet_streams) > 0) {
    lib_fun_delete_old_ports(comp_file, component_name, 1);
    const PortList inlets[] = {
        {reflux_streams, kPortReflux},
        {bottoms_return_streams, kPortBottomsReturn},
        {pumparound_exit_streams, kPortFeed},
        {side_exchanger_exit_streams, kPortFeed},
        {decanter_return_streams, kPortFeed},
        {feed_streams, kPortFeed},
    };
    PortAppender appender(*this);
    for (const PortList& ports : inlets) write(appender, ports, kPrefixInletConnector, 1);
  }
  if (exit_streams == nullptr || list2_length(exit_streams) == 0) return 1;
  lib_fun_delete_old_ports(comp_file, component_name, 2);
  bool bottoms_product = false;
  if (sim_block_object != nullptr && sim_block_object->IsValid()) {
    char config[kNameLen] = {};
    bottoms_product =
        sim_block_object->GetValueWithInheritance(kSlotThermosyphonConfig, config,
                                                  sizeof config) &&
        std::string(config) != kThermosyphonSingle;
  }
  const PortList exits[] = {
      {overhead_streams, kPortOverhead},
      {bottoms_exit_streams, kPortBottoms},
      {bottoms_product ? bottoms_product_streams : nullptr, kPortBottomsProduct},
      {pumparound_inlet_streams, kPortDraw},
      {side_exchanger_inlet_streams, kPortDraw},
      {decanter_inlet_streams, kPortDraw},
  };
  // An exit stream gets one exit port: a plain exit stream already written
  // under a kind port above is not added again as a draw.
  void* written = list2_create();
  PortAppender appender(*this);
  for (const PortList& ports : exits) {
    write(appender, ports, kPrefixExitConnector, 2);
    if (ports.list != nullptr) list2_append_lists(written, ports.list);
  }
  void* plain = list2_create();
  void* draws = list2_create();
  GetStreams(-1, kSlotExitStream, "", plain);
  for (int i = 0; plain != nullptr && i < list2_length(plain); ++i) {
    std::int64_t data = 0;
    const char* name = list2_get_item(plain, i, &data);
    if (name != nullptr && !list2_member(written, name)) list2_append_to_end(draws, name, data);
  }
  write(appender, {draws, kPortDraw}, kPrefixExitConnector, 2);
  list2_delete(draws);
  list2_delete(plain);
  list2_delete(written);
  return 1;
}
