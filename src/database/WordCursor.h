// Reads or writes the signed 16-bit little-endian words of a record one after another.
#pragma once

#include <cstdint>

#include "core/RecordFile.h"

namespace gs {

class WordReader {
 public:
  explicit WordReader(const unsigned char* bytes) : at_(bytes) {}
  std::int16_t Next() {
    const std::int16_t value = GetInt16(at_);
    at_ += 2;
    return value;
  }
  template <typename Code>
  Code NextCode() {
    return static_cast<Code>(Next());
  }

 private:
  const unsigned char* at_;
};

class WordWriter {
 public:
  explicit WordWriter(unsigned char* bytes) : at_(bytes) {}
  template <typename Value>
  WordWriter& Put(Value value) {
    PutInt16(at_, static_cast<int>(value));
    at_ += 2;
    return *this;
  }

 private:
  unsigned char* at_;
};

}  // namespace gs
