#pragma once

namespace kestrow {

class QuorSDKManager;
class Scene;

/// Adds the services' nodes to the main scene, the server clock among them. Call it ahead of the shell's own,
/// which then starts them with `QuorSDKManager::Init`.
QuorSDKManager& BuildServices(Scene& mainScene);

}  // namespace kestrow
