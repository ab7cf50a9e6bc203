/*
 * Writes two kinds of text file: the source wording of bound labels, and a copy of a text resource
 * without its repeated lines. Both build the whole contents in memory and pass them to WriteFile,
 * which turns a `std::system_error` into a log entry and false, so success is logged only after
 * the write.
 */
#include "core/localization/text_export.h"

#include <set>
#include <system_error>

#include "core/localization/localizator_data_manager.h"
#include "engine/base/log.h"
#include "platform/platform.h"

namespace kestrow {
namespace {

bool WriteFile(const DataFolder& folder, std::string_view name, std::string_view contents) {
  try {
    folder.Replace(name, contents);
    return true;
  } catch (const std::system_error& error) {
    Log::Error("Error writing to file: {}", error.what());
    return false;
  }
}

std::string OnOneLine(std::string_view text) {
  std::string line;
  // A line feed is written as a backslash and an n, so that one text stays on one line.
  for (const char byte : text) line += byte == '\n' ? "\\n" : std::string(1, byte);
  return line + '\n';
}

std::string DistinctLines(std::string_view text) {
  // Starting with the empty line drops blank lines and the gap inside "\r\n". The views point into
  // the caller's characters, which outlive the set.
  std::set<std::string_view> seen{""};
  std::string kept;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (seen.insert(line).second) kept.append(kept.empty() ? "" : "\n").append(line);
    // The last line may have no break after it, so the minimum keeps the cut within the text.
    // "a\r\nb\na" gives "a\nb".
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return kept;
}

}  // namespace

void ExportSourceTexts(const LocalizatorDataManager& manager, const DataFolder& folder) {
  std::string lines;
  for (const LabelBindings* bindings : {&manager.UiLabels, &manager.Legacy}) {
    for (const LabelBinding& binding : *bindings) lines += OnOneLine(binding.data);
  }
  constexpr std::string_view kName = "UIElemsExport.txt";
  if (WriteFile(folder, kName, lines)) {
    Log::Info("Lines written to file successfully. Path: {}", folder.PathOf(kName).string());
  }
}

void LocalizatorHelper::Remover(const TextResources& resources) const {
  const std::optional<std::string> text = resources(inputFileName);
  if (!text) return Log::Error("File not found: {}", inputFileName);
  if (WriteFile(Platform::Current().files, outputFileName, DistinctLines(*text))) {
    Log::Info("Duplicates removed and saved to {}", outputFileName);
  }
}

}  // namespace kestrow
