#pragma once

#include "services/HttpClient.h"

class Model;
class TreatmentImageVO;

/// Posts a photo's file to the server's upload page.
class PhotoUpload
{
public:
    /// Insecure: the server's certificate was refused, and nothing was sent. NoPhoto: what stands at the
    /// photo's name is no file of its own, is longer than a photo can be or is no whole photo, and was not
    /// sent.
    enum class Outcome { Stored, Failed, Insecure, Aborted, NoPhoto };
    /// `why` names the refused certificate, or the photo's file that was not sent and why.
    using Done = std::function<void(Outcome, const QString &why)>;

    /// The photo's file as it is sent, or why it is not: what stands at the photo's name is no file of its
    /// own, is longer than a photo can be, or is no whole photo (WendrixUtils::photoFormOf()).
    struct Checked
    {
        std::optional<QByteArray> content;
        QString why; ///< Names the file.
    };
    static Checked check(const Model &model, const TreatmentImageVO &photo);

    explicit PhotoUpload(Model &model);

    void post(const TreatmentImageVO &photo, const Done &done);
    void abort() { m_http.abortAll(); }

    bool isIdle() const { return m_http.isIdle(); }

private:
    Model &m_model;
    HttpClient m_http;
};
