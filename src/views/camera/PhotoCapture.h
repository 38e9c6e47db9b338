#pragma once

#include "views/camera/Pictures.h"
#include "views/controls/FieldText.h"

#include <QFutureWatcher>
#include <QThreadPool>

class Camera;
class Model;

/// One photo on its way from the camera to its file and record.
class PhotoCapture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The camera screen owns its capture")
    Q_PROPERTY(bool active READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool viewfinderShown READ isViewfinderShown NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(QVariant picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(FieldText *description MEMBER description CONSTANT)

public:
    explicit PhotoCapture(Model &model);

    /// From start() until the photo is saved or given up.
    bool isActive() const { return m_state != State::Idle; }
    bool isViewfinderShown() const;
    /// From the delivery of a picture until it has been decoded and capped, away from the screen's thread.
    bool isLoading() const { return m_state == State::Loading; }
    bool hasPicture() const { return !m_picture.isNull(); }
    QVariant picture() const { return m_picture; }

    void start();

    /// Stores the picture with the current treatment. Once begun, that runs to its end whatever happens here.
    void save();

    Q_INVOKABLE void abort();
    Q_INVOKABLE void rotateLeft() { turn(Pictures::Turn::Left); }
    Q_INVOKABLE void rotateRight() { turn(Pictures::Turn::Right); }
    Q_INVOKABLE void setViewfinder(QObject *videoOutput);
    Q_INVOKABLE void releaseShutter();

    FieldText *const description = new FieldText(this);

signals:
    void stateChanged();
    void pictureChanged();

private:
    enum class State { Idle, AwaitingPermission, AwaitingPicture, Loading, Editing };

    void launch();
    void onPermissionAnswered(bool granted);
    void onPictureDelivered(const QByteArray &content);
    void onPictureLoaded(const QImage &picture);
    void onCameraCancelled();
    void onCameraFailed();
    void reportCameraError();
    void dropLoading();
    void turn(Pictures::Turn direction);
    void setState(State state);
    void setPicture(QImage picture);

    Model &m_model;
    Camera &m_camera;
    State m_state = State::Idle;
    QImage m_picture;

    /// Only the picture being loaded has a watcher; one that is dropped goes with its result.
    QFutureWatcher<QImage> *m_loading = nullptr;
    /// The screen's own worker, which it waits for when it goes, so that no decoding outlives it.
    QThreadPool m_decoder;
};
