#pragma once

#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/Device.h"
#include "platform/FileStorage.h"
#include "platform/KeyValueStore.h"
#include "platform/Notifications.h"

/// The back ends that the app runs on. Whoever builds the app owns them and keeps them alive for longer.
struct Platform
{
    Clock &clock;
    FileStorage &files;
    KeyValueStore &settings;
    CredentialStore &credentials;
    Notifications &notifications;
    Device &device;
    Camera &camera;
};
