// CMultiTwObj: the tower class of a column that the simulator reports in
// sections, sized section by section with the machinery of CTwObj.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "towers/tw_multi_info.h"
#include "towers/tw_obj.h"

// Texts of the multi-section tower: tokens, suffixes and slot names ------------
namespace tw_multi_text {

// Section tokens: "Section-<number>-<kind>-<sub-section>".
inline constexpr const char* kTokenPrefix = "Section";
inline constexpr const char* kFormatToken = "%s-%d-%s-%d";
inline constexpr char kTokenSeparator = '-';
// The sub-section number of a second packed part, whose slots end in 2.
inline constexpr int kSecondPackedSubSection = 2;
// The kind of the general sizing-section list: read from each section.
inline constexpr const char* kKindUnknown = "UNKNOWN";
// Section suffixes of the item's slot names.
inline constexpr const char* kSuffixTop = "TopSection";
inline constexpr const char* kSuffixMiddle = "MiddleSection";
inline constexpr const char* kSuffixBottom = "BottomSection";
// A ZEMOR block numbering its stages from the top when this is 1.
inline constexpr const char* kSlotTopDownNumbering = "TopDownNumbering";
// Calculation lines of a section's height as written.
inline constexpr const char* kFormatTraceSectionJoined =
    "Section %d height(%6.2f ft) = this part(%6.2f ft) + part before(%6.2f ft) - BotHt(%6.2f ft) "
    "- Vap. Ht(%6.2f ft).";
inline constexpr const char* kFormatTraceSectionEnds =
    "Section %d height(%6.2f ft) = height(%6.2f ft) - Vap. Ht(%6.2f ft) - BotHt(%6.2f ft) + "
    "joints(%4.2f ft).";
// The counts of sections written with the results.
inline constexpr const char* kSlotTrayedSectionCount = "Number of Trayed Sections";
inline constexpr const char* kSlotPackedSectionCount = "Number of Packed Sections";

}  // namespace tw_multi_text

class CMultiTwObj : public CTwObj {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CMultiTwObj(CSizeEquip& equip);
  explicit CMultiTwObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                       const char* a2 = "", const char* size_db = "",
                       const char* calling_context = "", void* owner_window = nullptr,
                       CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  CMultiTwObj(CMultiTwObj& other);
  CMultiTwObj& operator=(CMultiTwObj& other);
  ~CMultiTwObj() override;

  // The simulator's sections read, completed and arranged anew into tokens;
  // the section records are made by the next GetLastInfo.
  void Initialize();

  // Virtual operations, in the host's slot order ----------------------------------
  int Size() override;
  int GetLastInfo() override;
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int SaveParameters() override;

  // The sections as they stand (read-only), for the host's reports ------------------
  int GetSectionCount() const { return section_count; }
  const std::vector<std::string>& GetSectionTokens() const { return section_tokens; }
  const std::map<std::string, double>& GetSectionStartStages() const {
    return section_start_stages;
  }
  const std::map<std::string, CInternals>& GetSectionInternals() const {
    return section_internals;
  }
  const std::map<double, SECTION_INFO>& GetSections() const { return sections; }

  // One name of the input screen's lists with the section field it exchanges.
  struct SectionRow;

 protected:
  // Sections of the simulator (tw_multi_obj.cpp) --------------------------------------
  void setTowerConfig();
  void calcSections(const char* slot, char* names, const char* kind);
  void completeSections();
  void arrangeSections();
  // The section number and kind of a token (`kind` of at least 32).
  void splitTokens(const char* token, int* section_number, char* kind, std::size_t kind_size);
  // The section suffix of a section number (`suffix` of at least 30).
  void getTokens(const int* section_number, char* suffix, std::size_t suffix_size);
  // One simulator section by its object name, read as `kind` ("TRAYED",
  // "PACKED" or empty: by its own internal type); 0 when it is skipped.
  int readSection(const char* name, const char* kind, SECTION_INFO& record,
                  bool& filed_hetp);
  // The token of a sub-section, recorded with its start stage.
  void addToken(int section_number, const char* kind, int sub_section, double start_stage);
  // Numbering from the top of the column down.
  bool IsTopDown();

  // Section inputs and screen lists (tw_multi_obj.cpp) ---------------------------------
  int getCompInfo();
  void tw_get_kvpcomp_info(const char* suffix, CInternals* internals);
  void tw_get_project_info(const char* suffix, CInternals* internals);
  void tw_get_section_values(CkvValueObject* object, const char* suffix,
                             CInternals* internals, bool component_step);
  int setTraySectionValues(CStrList& names, CStrList& values, QM_TW_INFO* tray);
  int retTraySectionValues(CStrList& names, CStrList& values, QM_TW_INFO* tray);
  int setPackSectionValues(CStrList& names, CStrList& values, PACKING_INFO* pack);
  int retPackSectionValues(CStrList& names, CStrList& values, PACKING_INFO* pack);
  // A table of rows between the lists and one section's records: a name not
  // in the lists sets its field to 0; a value with units that came without
  // them leaves the field. The k-th section (in token order) that exchanges
  // a name takes its k-th entry, as ReturnValues listed them; a name listed
  // once gives every section its value.
  void SetSectionRows(std::span<const SectionRow> rows, CStrList& names, CStrList& values,
                      QM_TW_INFO* tray, PACKING_INFO* pack, const char* suffix);
  // Suffixed values with units only above 0, numbers without units whenever
  // not 0; a name without the suffix for every section, 0 included, so that
  // each section finds its own entry again.
  void ReturnSectionRows(std::span<const SectionRow> rows, CStrList& names, CStrList& values,
                         const QM_TW_INFO* tray, const PACKING_INFO* pack, const char* suffix);
  // A token's number, kind and suffix; the suffix set as the tower's
  // section name when `set_section`.
  struct TokenParts {
    int section_number;
    int sub_section;  // 2 names a second packed sub-section's slots
    bool trayed;
    char kind[32];
    char suffix[30];
  };
  TokenParts SelectToken(const std::string& token, bool set_section);
  // Both records of a section into the working records, and back.
  void LoadSection(const CInternals& internals);
  void StoreSection(CInternals& internals);
  // The simulator record behind a token, null when there is none.
  const SECTION_INFO* SectionOf(const std::string& token) const;

  // Sizing, heights and results (tw_multi_sizing.cpp) ---------------------------------
  int sizeSection();
  void calcSectionHeight(const int* section_number, double* height, double* sump_height,
                         double* vapor_height);
  // The section sized before, whose sub-sections join this one's height.
  struct PreviousSection {
    int number = 0;
    double diameter = 0.0;
    double height = 0.0;
    bool refused = false;  // its figures were refused (too many beds)
  };
  // One section sized into its records; 0 when its set-up failed. Its
  // diameter (FEET) and height as the next section sees them into `done`.
  int SizeOneSection(const std::string& token, CInternals& internals,
                     const PreviousSection& previous, PreviousSection& done);
  // False, with the error, when the section's trays stack into no height.
  bool TrayedSectionHeight(int section_number, QM_TW_INFO& tray, const PreviousSection& previous,
                           double* diameter, double* height);
  // False, with the error, when the section's packed beds are beyond the limit.
  bool PackedSectionHeight(int section_number, const SECTION_INFO* record, CInternals& internals,
                           const PreviousSection& previous, double* diameter, double* height);
  bool BedsWithinLimit(const PACKING_INFO& pack);
  void JoinSectionHeight(int section_number, const PreviousSection& previous, double* height,
                         double sump_height, double vapor_height);

  // Members, in the host's order -------------------------------------------------
  int section_count = 0;
  std::vector<std::string> section_tokens;
  std::map<std::string, double> section_start_stages;
  std::map<std::string, CInternals> section_internals;
  // Simulator sections grouped by diameter; no operation builds it.
  std::map<double, std::vector<const SECTION_INFO*>> sections_by_diameter;
  std::map<double, SECTION_INFO> sections;
  // Tokens that the last Size sized with a diameter above 0 (1), or that it
  // stopped at, left without a diameter or never reached (0); empty until a
  // Size runs. A section not sized writes no results.
  std::map<std::string, int> section_sized;
  // While SetValues runs: how many entries of each name the sections before
  // this one have taken.
  std::map<std::string, int> screen_entries_taken;

 private:
  void CopyMultiPart(const CMultiTwObj& other);
};
