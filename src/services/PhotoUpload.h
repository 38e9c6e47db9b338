#pragma once

#include "services/HttpClient.h"

class Model;
class TreatmentImageVO;

/// Posts a photo's file to the server's upload page.
class PhotoUpload
{
public:
    enum class Outcome { Stored, Failed, Aborted };

    explicit PhotoUpload(Model &model);

    void post(const TreatmentImageVO &photo, const std::function<void(Outcome)> &done);
    void abort() { m_http.abortAll(); }

    bool isIdle() const { return m_http.isIdle(); }

private:
    Model &m_model;
    HttpClient m_http;
};
