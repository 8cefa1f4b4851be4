// Result file readers of the RGDX programs: the plate-fin program's (error
// count, core dimensions and volume) and the shell-and-tube program's.
//
// Both read a small text file, one "KEY value [units]" per line; a count is
// a plain decimal integer (digits only: no sign, exponent, point or hex).
//
// Plate-fin (".PLF"; blank lines and lines starting with '#' are passed over):
//   ERRORS  n            the number of errors the run reported (required)
//   LENGTH  x units      exchanger length (a length units name)
//   WIDTH   x units      exchanger width
//   DEPTH   x units      exchanger depth
//   VOLUME  x units      exchanger volume (a volume units name)
// A file that is a link or not a regular file, is over 64 KiB, has a line
// that does not read so, a missing or negative error count, a key given
// twice, a value that is not finite and positive, or a units name unknown or
// of the wrong kind, is unreadable as a whole.
#pragma once

#include <cstddef>
#include <string>

class CRGDXPLFXINTOUTObj;

class CRGDXPLFXINTOUTObj_CONT {
 public:
  // The number of errors of the run; -1 when the file is unreadable.
  int Get_cont_numoferrors() const { return errors_; }

 private:
  friend class CRGDXPLFXINTOUTObj;
  int errors_ = -1;
};

class CRGDXPLFXINTOUTObj_GEOX {
 public:
  // Each gives the value and its units name (cut to `size`); nonzero when
  // the file delivered it.
  int Get_geox_ExchLength(double& value, char* units, std::size_t size) const;
  int Get_geox_ExchWidth(double& value, char* units, std::size_t size) const;
  int Get_geox_ExchDepth(double& value, char* units, std::size_t size) const;
  int Get_geox_ExchVolume(double& value, char* units, std::size_t size) const;

 private:
  friend class CRGDXPLFXINTOUTObj;
  struct Item {
    bool given = false;
    double value = 0.0;
    std::string units;
  };
  static int Deliver(const Item& item, double& value, char* units, std::size_t size);
  Item length_, width_, depth_, volume_;
};

class CRGDXPLFXINTOUTObj {
 public:
  // Reads the result file at `path` (never through a link).
  explicit CRGDXPLFXINTOUTObj(const char* path);
  // Nonzero when the file was there and readable.
  int IsValid() const { return valid_ ? 1 : 0; }
  const CRGDXPLFXINTOUTObj_CONT& Cont() const { return cont_; }
  const CRGDXPLFXINTOUTObj_GEOX& Geox() const { return geox_; }

 private:
  bool Parse(const std::string& text);
  bool valid_ = false;
  CRGDXPLFXINTOUTObj_CONT cont_;
  CRGDXPLFXINTOUTObj_GEOX geox_;
};

// Shell-and-tube (".SXF"), the same rules, keys:
//   ERRORS          n        fatal errors of the run (required)
//   TEMA            XYZ      front head, shell and rear head: exactly three letters
//                            (either case, delivered in upper case)
//   PARALLEL        n        exchangers in parallel (n >= 1)
//   SERIES          n        shells in series (n >= 1)
//   TUBE_LENGTH     x units  tube length (a length units name)
//   SHELL_DIAMETER  x units  shell inside diameter
//   TUBE_PASSES     n        tube passes per shell (n >= 1)
//   TUBES           n        tubes per shell (n >= 1)
//   TUBE_OD         x units  tube outside diameter
//   TUBE_PITCH      x units  tube pitch
class CRGDXSHTXINTOUTObj;

class CRGDXSHTXINTOUTObj_DIAG {
 public:
  // The number of fatal errors; false (and `count` untouched) when the file
  // is unreadable.
  bool Get_diag_numoffatalerrors(int& count) const;

 private:
  friend class CRGDXSHTXINTOUTObj;
  int fatal_errors_ = -1;
};

class CRGDXSHTXINTOUTObj_GEOX {
 public:
  // The three TEMA letters into `out` of `size` (at least 4); nothing is
  // written past `size`, and nothing at all when not given.
  bool Get_geox_Shell_type_TEMA(char* out, std::size_t size) const;
  bool Get_geox_Shell_numExch_parallel(int& value) const;
  bool Get_geox_Shell_numExch_series(int& value) const;
  bool Get_geox_Bundle_numtubepasses(int& value) const;
  bool Get_geox_Bundle_numtubes(int& value) const;
  // A length and its units name (cut to `size`).
  bool Get_geox_Tube_length(double& value, char* units, std::size_t size) const;
  bool Get_geox_Shell_dia(double& value, char* units, std::size_t size) const;
  bool Get_geox_Tube_outsidedia(double& value, char* units, std::size_t size) const;
  bool Get_geox_Tube_pitch(double& value, char* units, std::size_t size) const;

 private:
  friend class CRGDXSHTXINTOUTObj;
  struct Length {
    bool given = false;
    double value = 0.0;
    std::string units;
  };
  static bool Deliver(const Length& item, double& value, char* units, std::size_t size);
  static bool Deliver(int item, int& value);
  std::string tema_;
  int parallel_ = 0, series_ = 0, tube_passes_ = 0, tubes_ = 0;
  Length tube_length_, shell_dia_, tube_od_, tube_pitch_;
};

class CRGDXSHTXINTOUTObj {
 public:
  // Reads the result file at `path` (never through a link).
  explicit CRGDXSHTXINTOUTObj(const char* path);
  // Nonzero when the file was there and readable.
  int IsValid() const { return valid_ ? 1 : 0; }
  const CRGDXSHTXINTOUTObj_DIAG& Diag() const { return diag_; }
  const CRGDXSHTXINTOUTObj_GEOX& Geox() const { return geox_; }

 private:
  bool Parse(const std::string& text);
  bool valid_ = false;
  CRGDXSHTXINTOUTObj_DIAG diag_;
  CRGDXSHTXINTOUTObj_GEOX geox_;
};
