/*
 * Hashes passwords with libsodium and tests attempts against the saved hash. Assigning and loading
 * both end in Keep, which saves before it sets hash_. Matches falls back on hash_ once the key is
 * gone.
 */
#include "core/persistence/quor_password.h"

#include <sodium.h>

#include "engine/base/fatal_error.h"

namespace kestrow {
namespace {

// A few milliseconds: remote configuration replaces the password within a frame of every start.
constexpr unsigned kPasses = 2;
constexpr std::size_t kMemoryBytes = 2 << 20;

void StartSodium() {
  // sodium_init returns 1 when the library is already started, so only a negative result is a
  // failure.
  if (sodium_init() < 0) throw FatalError("cannot start libsodium");
}

}  // namespace

std::string QuorPassword::Hash(std::string_view password) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  const std::string text(password);
  if (crypto_pwhash_str(hash, text.c_str(), text.size(), kPasses, kMemoryBytes) != 0) throw std::bad_alloc();
  return hash;
}

bool QuorPassword::Matches(std::string_view attempt) const {
  Touch();
  StartSodium();
  const std::string hash = DataManipulation::GetData(Key(), hash_);
  const std::string text(attempt);
  // The hash string carries its own salt and costs, so changing kPasses leaves older hashes
  // verifiable.
  return crypto_pwhash_str_verify(hash.c_str(), text.c_str(), text.size()) == 0;
}

QuorPassword& QuorPassword::operator=(std::string_view password) {
  Touch();
  Keep(Hash(password));
  return *this;
}

void QuorPassword::Load(const std::string& defaultHash) {
  const std::optional<std::string> stored = DataManipulation::Read<std::string>(Key());
  Keep(stored ? *stored : defaultHash);
}

void QuorPassword::Keep(std::string hash) {
  DataManipulation::Save(Key(), hash);
  hash_ = std::move(hash);
}

}  // namespace kestrow
