#pragma once

#include "FakeAccessibility.h"
#include "ImmediateExecutor.h"
#include "ManualScheduler.h"
#include "QueuedExecutor.h"
#include "RecordingAppLauncher.h"
#include "RecordingPasteboard.h"
#include "RecordingWorkspace.h"
#include "ScriptedAppChooser.h"

namespace velmora {

// Every platform service as a fake, for one test (fill AppModel::Environment from its members). While it lives, its workspace is the core's
// Workspace::shared() and the core's MainQueue runs on its manual clock. Create it before the
// model and let it outlive the model.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    RecordingWorkspace workspace;
    FakeAccessibility accessibility;
    RecordingAppLauncher appLauncher;
    RecordingPasteboard pasteboard;
    ScriptedAppChooser appChooser;
    ManualScheduler scheduler;
    QueuedExecutor executor;
    ImmediateExecutor immediateExecutor;
};

} // namespace velmora
