// The plate-fin program's result file reader: the run's error count (CONT)
// and the exchanger's core dimensions and volume (GEOX).
//
// The stand-in reads a small text file, one "KEY value [units]" per line
// (blank lines and lines starting with '#' are passed over):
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
