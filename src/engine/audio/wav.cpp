/*
 * Writes a mono 16-bit WAV file in one pass, since both sizes in the header follow from the sample
 * count.
 */
#include "engine/audio/wav.h"

#include <fstream>
#include <stdexcept>

namespace kestrow {
namespace {

constexpr int kSampleBytes = 2;

// Lowest byte first: 44100 is 0xAC44 and goes out as 44 AC 00 00.
void PutLittleEndian(std::ostream& out, std::size_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
}

void PutFormat(std::ostream& out) {
  out << "fmt ";
  PutLittleEndian(out, 16, 4);  // The size of what follows.
  PutLittleEndian(out, 1, 2);   // Uncompressed.
  PutLittleEndian(out, 1, 2);   // One channel.
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * kSampleBytes, 4);
  PutLittleEndian(out, kSampleBytes, 2);
  PutLittleEndian(out, 8 * kSampleBytes, 2);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Pcm& samples) {
  // Bytes after the size field, without samples: 4 for WAVE, 24 for the format chunk, 8 for the
  // data chunk's head.
  constexpr int kHeaderRest = 36;
  const std::size_t dataBytes = samples.size() * kSampleBytes;
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  PutLittleEndian(out, kHeaderRest + dataBytes, 4);
  out << "WAVE";
  PutFormat(out);
  out << "data";
  PutLittleEndian(out, dataBytes, 4);
  for (const std::int16_t sample : samples) PutLittleEndian(out, sample, kSampleBytes);
  // Stream errors stick, so this one check also covers the opening and earlier writes.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace kestrow
