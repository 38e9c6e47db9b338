#pragma once

#include "platform/Camera.h"

/// A camera whose outcomes the test emits itself.
class FakeCamera : public Camera
{
public:
    bool isSupported() const override { return supported; }
    bool isPermitted() const override { return permitted; }
    void requestPermission() override { ++permissionRequests; }
    void launch() override { running = true; }
    void close() override { running = false; }

    bool supported = true;
    bool permitted = true;
    bool running = false;
    int permissionRequests = 0;
};
