/*
 * Moves single values between a SaveStore and the game, taking section, name, default and range
 * from the key's SaveKey declaration. Most calls come as a pair, one for a single key and one for
 * a family's member; both build the name through save_key_name. Numbers read for play pass through
 * held_to_range, while flags and stored reads skip it. Writes store the value as given, so one out
 * of range is corrected only when it is read back.
 */
#include "shell/save_keys.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace pp {

namespace {

// NaN has to go first: it compares false with both bounds, so the clamp would hand it back
// unchanged. With save::star (0 to 3, default 0) a 7 reads as 3, a -2 as 0 and NaN as 0.
double held_to_range(const SaveKey& key, double v) {
  if (std::isnan(v)) return key.number_default;
  return std::clamp(v, key.low, key.high);
}

bool is_number(const SaveKey& key) { return key.type != SaveType::text; }

}  // namespace

std::string save_key_name(const SaveKey& key) {
  assert(!key.family() && "a family's key needs its N: key.at(n)");
  return key.name;
}

// save::star.at(3) gives "star3", with no padding. N is not checked against `first` and `last`, so
// at(30) names "star30".
std::string save_key_name(SaveKey::Member member) {
  assert(member.key.family() && "only a family has members");
  return member.key.name + std::to_string(member.n);
}

// ---- Reads ----

namespace {

double read_number(const SaveStore& store, const SaveKey& key, const std::string& name) {
  assert(is_number(key));
  return held_to_range(key, store.read_real(key.section, name, key.number_default));
}

// Halves round away from zero: 2.5 reads as 3.
int64_t read_count(const SaveStore& store, const SaveKey& key, const std::string& name) {
  // Held to its range first: the conversion of a number beyond int64_t is undefined.
  return std::llround(read_number(store, key, name));
}

}  // namespace

double save_read(const SaveStore& store, SaveKey::Member key) {
  return read_number(store, key.key, save_key_name(key));
}

double save_read(const SaveStore& store, const SaveKey& key) {
  return read_number(store, key, save_key_name(key));
}

int64_t save_read_count(const SaveStore& store, SaveKey::Member key) {
  return read_count(store, key.key, save_key_name(key));
}

int64_t save_read_count(const SaveStore& store, const SaveKey& key) {
  return read_count(store, key, save_key_name(key));
}

bool save_read_flag(const SaveStore& store, const SaveKey& key) {
  assert(key.type == SaveType::flag || key.type == SaveType::strict_flag);
  // Read as stored, not held to 0..1: any value but 0 is on, and for a strict flag only 1.
  const double v = store.read_real(key.section, save_key_name(key), key.number_default);
  // A stored 2 switches a plain flag on and leaves a strict one off; clamped to 0..1 it would have
  // become 1 and passed both tests.
  return key.type == SaveType::strict_flag ? v == 1 : v != 0;
}

double save_read_stored(const SaveStore& store, SaveKey::Member key) {
  assert(is_number(key.key));
  return store.read_real(key.key.section, save_key_name(key), key.key.number_default);
}

double save_read_stored(const SaveStore& store, const SaveKey& key) {
  assert(is_number(key));
  return store.read_real(key.section, save_key_name(key), key.number_default);
}

std::string save_read_text(const SaveStore& store, SaveKey::Member key) {
  assert(!is_number(key.key));
  return store.read_string(key.key.section, save_key_name(key), key.key.text_default);
}

std::string save_read_text(const SaveStore& store, const SaveKey& key) {
  assert(!is_number(key));
  return store.read_string(key.section, save_key_name(key), key.text_default);
}

// ---- Writes ----

void save_write(SaveStore& store, SaveKey::Member key, double value) {
  assert(is_number(key.key));
  store.write_real(key.key.section, save_key_name(key), value);
}

void save_write(SaveStore& store, const SaveKey& key, double value) {
  assert(is_number(key));
  store.write_real(key.section, save_key_name(key), value);
}

// Exact up to 2^53; beyond that the cast may round to a neighbouring whole number.
void save_write_count(SaveStore& store, SaveKey::Member key, int64_t value) {
  save_write(store, key, static_cast<double>(value));
}

void save_write_count(SaveStore& store, const SaveKey& key, int64_t value) {
  save_write(store, key, static_cast<double>(value));
}

// Writes exactly 1 for on, which a strict flag needs to read back as on.
void save_write_flag(SaveStore& store, const SaveKey& key, bool on) {
  save_write(store, key, on ? 1 : 0);
}

void save_write_text(SaveStore& store, SaveKey::Member key, const std::string& value) {
  assert(!is_number(key.key));
  store.write_string(key.key.section, save_key_name(key), value);
}

void save_write_text(SaveStore& store, const SaveKey& key, const std::string& value) {
  assert(!is_number(key));
  store.write_string(key.section, save_key_name(key), value);
}

// Stores the default instead of removing the key. A family is reset member by member, through the
// overload below.
void save_reset(SaveStore& store, const SaveKey& key) {
  if (is_number(key)) {
    save_write(store, key, key.number_default);
  } else {
    save_write_text(store, key, key.text_default);
  }
}

void save_reset(SaveStore& store, SaveKey::Member key) {
  if (is_number(key.key)) {
    save_write(store, key, key.key.number_default);
  } else {
    save_write_text(store, key, key.key.text_default);
  }
}

}  // namespace pp
