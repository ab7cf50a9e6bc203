#pragma once

#include <string>

#include "core/localization/localizator.h"

// Aids for preparing a translation; the game never calls them. Failures are logged, not thrown.
namespace kestrow {

class DataFolder;
class LocalizatorDataManager;

/// Writes the source wording of the manager's UI and plain labels to "UIElemsExport.txt", one a line.
void ExportSourceTexts(const LocalizatorDataManager& manager, const DataFolder& folder);

struct LocalizatorHelper {
  std::string inputFileName;   ///< A text resource.
  std::string outputFileName;  ///< In the data folder.

  /// Copies the input's lines, leaving out empty and repeated ones.
  void Remover(const TextResources& resources = ReadPackagedText) const;
};

}  // namespace kestrow
