// Prints the salted hash by which a new save keeps the password given as its argument, so that the game
// carries the hash and never the password.
#include <cstdio>
#include <cstring>

#include <sodium.h>

int main(int argc, char** argv) {
  // The game's own passes and memory, so that checking the hash costs what checking its own hashes does.
  constexpr unsigned long long kPasses = 2;
  constexpr std::size_t kMemoryBytes = 2 << 20;
  char hash[crypto_pwhash_STRBYTES];
  if (argc != 2 || sodium_init() < 0 ||
      crypto_pwhash_str(hash, argv[1], std::strlen(argv[1]), kPasses, kMemoryBytes) != 0) {
    return 1;
  }
  std::fputs(hash, stdout);
  return 0;
}
