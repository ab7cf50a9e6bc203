/*
 * Carries out device actions by logging them first and then passing them to the Desktop, if it has
 * a function for them. The installation id comes from a state file, which is written when no id is
 * found there.
 */
#include "platform/device/local_device.h"

#include <array>

#include <fmt/core.h>

#include "platform/device/guid.h"
#include "platform/local/state_file.h"

namespace kestrow {
namespace {

// Indexed by the value of Haptic, so the order must follow that enum.
constexpr std::array kHapticNames = {"light", "medium", "heavy", "success", "failure"};
constexpr std::string_view kFile = "device.json";

std::string InstallationId(const DataFolder& files) {
  std::string id;
  // The id stays empty unless the saved record supplies one, and empty is what leads to a new id
  // below.
  ReadStateFile(files, kFile, [&](const Record& saved) { id = saved["id"].Text(); });
  if (!id.empty()) return id;
  id = NewGuid();
  // Doubled braces are literal ones to fmt. A GUID holds only hex digits and hyphens, so it needs
  // no JSON escaping.
  WriteStateFile(files, kFile, fmt::format(R"({{"id": "{}"}})", id));
  return id;
}

}  // namespace

LocalDevice::LocalDevice(CallLog& calls, const DataFolder& files, Desktop desktop)
    : calls_(calls), id_(InstallationId(files)), desktop_(std::move(desktop)), version_(KESTROW_VERSION) {}

void LocalDevice::Vibrate(Haptic effect) {
  calls_.Add({"device", "haptic", kHapticNames.at(static_cast<int>(effect))});
}

void LocalDevice::OpenLink(const std::string& url) {
  const bool isWebLink = url.starts_with("https://") || url.starts_with("http://");
  // Refused links are logged too, under a call name of their own, so a link without a scheme such
  // as example.com shows up as refuse_link.
  calls_.Add({"device", isWebLink ? "open_link" : "refuse_link", url});
  if (isWebLink && desktop_.openBrowser) desktop_.openBrowser(url);
}

void LocalDevice::MoveToBackground() {
  calls_.Add({"device", "move_to_background"});
  // The function is empty in a Desktop made by default, and calling an empty std::function would
  // throw.
  if (desktop_.minimiseWindow) desktop_.minimiseWindow();
}

void LocalDevice::SetClipboard(const std::string& text) {
  calls_.Add({"device", "set_clipboard"});  // Without the text, which may be a token.
  clipboard_ = text;
  if (desktop_.setClipboard) desktop_.setClipboard(text);
}

void LocalDevice::Configure(const Record& settings) {
  // Each name is tied to the member that the getters return, so a change shows at the next query.
  // An id set here is not written to the state file.
  ApplySettings(settings, {{"version", version_},
                           {"id", id_},
                           {"memory_mb", memoryMegabytes_},
                           {"width_dp", widthDp_},
                           {"language", desktop_.locale.language},
                           {"region", desktop_.locale.region},
                           {"reachable", reachable_}});
}

}  // namespace kestrow
