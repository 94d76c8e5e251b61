#pragma once

namespace velmora {

// Which applications the permission stage lists: the agent shelf, or every scanned application.
enum class PermissionRosterScope { agents, allApps };
} // namespace velmora
