/*
 * Runs one-shot callbacks on the model's clock. The splash helper sets the busy text first and
 * passes no delay of its own, so its operation starts after the default 500 ms.
 */
#include "utils/DelayManager.h"

#include "model/Model.h"

void DelayManager::call(const QObject *context, std::function<void()> callback,
                        std::chrono::milliseconds delay)
{
    Model::getInstance()->clock().singleShot(delay, context, std::move(callback));
}

void DelayManager::callLater(const QObject *context, std::function<void()> callback)
{
    call(context, std::move(callback), std::chrono::milliseconds::zero());
}

void WendrixUtils::showSplashScreen(const QString &text, const QObject *context,
                                    std::function<void()> operation)
{
    Model::getInstance()->busy.setInfoText(text);
    DelayManager::call(context, std::move(operation));
}
