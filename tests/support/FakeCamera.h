/*
 * Answers the app's questions about the camera from public fields that a test sets, and notes in
 * others what the app asked for. No method emits a signal, so pictures come only from the test.
 */
#pragma once

#include "platform/Camera.h"

/// A camera whose outcomes the test emits itself.
class FakeCamera : public Camera
{
public:
    bool isSupported() const override { return supported; }
    bool isPermitted() const override { return permitted; }
    // Leaves `permitted` as it is; the test decides about the answer.
    void requestPermission() override { ++permissionRequests; }
    void launch() override { running = true; }
    void close() override { running = false; }
    bool needsViewfinder() const override { return showsVideo; }
    void setViewfinder(QObject *videoOutput) override { viewfinder = videoOutput; }
    void releaseShutter() override { ++shutterReleases; }

    bool supported = true;
    bool permitted = true;
    bool running = false;
    bool showsVideo = false;
    QObject *viewfinder = nullptr;
    int permissionRequests = 0;
    int shutterReleases = 0;
};
