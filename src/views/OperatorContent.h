#pragma once

#include <QString>

/// What the operator of the app fills in: build settings, and the file resources/terms-of-use.txt.
namespace OperatorContent {

QString supportMail();
QString supportPhone();
QString supportPhoneAfterHours();
QString termsOfUse();

} // namespace OperatorContent
