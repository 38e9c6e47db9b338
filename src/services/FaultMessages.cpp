/*
 * Turns a failed call to the server into at most one German alert on the shared Model. Messages
 * about a RemoteFault come only where its cause is Error, and a refused certificate is looked for
 * first, so that it is not put down to bad reception. An answer that was too large goes from
 * showFaultMessage() on to showBeyondDevice(), which can also be called directly. Two of the
 * functions end the keep-awake mode as well. Nothing is stored here: title, text and details are
 * put together anew for each call.
 */
#include "services/FaultMessages.h"

#include "model/Model.h"

using namespace Qt::StringLiterals;

namespace FaultMessages {

namespace {

bool runsOnIOS(const Device &device)
{
    // The first test heeds case, the other two do not, so "iPhone OS 17" is found by the second
    // although it does not start with "iOS".
    const QString os = device.os();
    return os.startsWith("iOS"_L1) || os.contains("iphone"_L1, Qt::CaseInsensitive)
        || os.contains("ipad"_L1, Qt::CaseInsensitive);
}

/// A refused certificate is no matter of reception, and may be an attack: the user is told so, with the
/// certificate and the reasons behind the details button.
bool showRefusedCertificate(const QString &prefix, const RemoteFault &fault)
{
    // The result tells the caller whether the user has been informed; on true it must show no
    // second alert for the same fault.
    if (!fault.certificateRefused)
        return false;
    Model::getInstance()->alert.addShowFaultAlert(
        u"Unsichere Verbindung"_s,
        prefix
            + u" ist ein Fehler aufgetreten. Der Server hat sich nicht mit einem gültigen Zertifikat "
              "ausgewiesen. Damit niemand Ihre Daten mitlesen kann, wurde nichts übertragen. "
              "Bitte wenden Sie sich an den zuständigen Administrator."_s,
        fault.message);
    return true;
}

} // namespace

void showErrorMessage(const QString &dataName, const RemoteFault &fault)
{
    // A fault with another cause is passed over without a word.
    if (fault.cause != RemoteFault::Cause::Error)
        return;
    Model *model = Model::getInstance();
    const QString prefix = u"Beim Synchronisieren von "_s + dataName;
    if (showRefusedCertificate(prefix, fault))
        return;
    // Asked only once the certificate is ruled out, since a refused certificate says nothing about
    // the device being offline.
    if (!model->isOnline()) {
        model->alert.addShowAlert(
            u"Keine Internetverbindung"_s,
            prefix + u" ist ein Fehler aufgetreten, prüfen Sie die Internetverbindung Ihres Gerätes."_s);
        return;
    }

    const QString title = u"Verbindungsfehler"_s;
    const QString text = prefix + u" ist ein interner Fehler aufgetreten."_s;
    if (fault.message.isEmpty())
        model->alert.addShowAlert(title, text);
    else
        model->alert.addShowFaultAlert(title, text, fault.message);
}

void showFaultMessage(const QString &prefix, const RemoteFault &fault)
{
    // The order counts: showRefusedCertificate() shows an alert as a side effect, so the cause has
    // to be tested before it.
    if (fault.cause != RemoteFault::Cause::Error || showRefusedCertificate(prefix, fault))
        return;
    // An answer refused for its size comes again with any reception: it is no matter of the network.
    if (fault.tooLarge)
        return showBeyondDevice(prefix + u" ist ein Fehler aufgetreten: "_s + fault.message);
    Model::getInstance()->alert.addShowAlert(
        u"Verbindungsfehler"_s,
        prefix + u" ist ein Fehler aufgetreten. Prüfen Sie die Internetverbindung Ihres Gerätes."_s);
}

void showBeyondDevice(const QString &what, const QString &details)
{
    Model *model = Model::getInstance();
    // Without an office the period counts as 0, which picks the sentence without a number of
    // months; with 12, "%1 Monate" becomes "12 Monate".
    const int months = model->office ? model->office->exportPeriod : 0;
    const QString period = months > 0
        ? u"Die Praxis hält die Behandlungen der letzten %1 Monate für das Gerät bereit (Exportzeitraum)."_s
              .arg(months)
        : u"Die Praxis hält alle Behandlungen für das Gerät bereit, da kein Exportzeitraum eingestellt ist."_s;
    // `what` is joined on with + and never passes through arg(), so a percent sign in it, say from
    // a fault's message, stays as it is.
    const QString text = what + u"\n\nDie Daten der Praxis sind mehr, als das Gerät aufnehmen kann. "_s
        + period
        + u" Ein kürzerer Exportzeitraum, in der Wendrix Software der Praxis eingestellt, lässt das Gerät "
          "ältere Behandlungen mit ihren Positionen und Bildern nach jeder Synchronisation löschen, so dass "
          "die übrigen Daten Platz finden. Bitte wenden Sie sich dazu an Ihre Praxis."_s;
    if (details.isEmpty())
        model->alert.addShowAlert(u"Zu viele Daten"_s, text);
    else
        model->alert.addShowFaultAlert(u"Zu viele Daten"_s, text, details);
}

FaultHandler reporter(const QString &prefix)
{
    // The prefix is captured by value, because the handler may run long after the caller's string
    // is gone.
    return [prefix](const RemoteFault &fault) { showFaultMessage(prefix, fault); };
}

void showGeneralFault(const RemoteFault &fault)
{
    Model *model = Model::getInstance();
    // Comes before the test of the cause, so the device may sleep again even when no alert
    // follows.
    model->platform.device.setKeepAwake(false);
    if (fault.cause == RemoteFault::Cause::Error
        && !showRefusedCertificate(u"Bei einer Serviceanfrage"_s, fault))
        model->alert.addShowAlert(
            u"Fehler"_s,
            u"Bei einer Serviceanfrage ist ein Fehler aufgetreten, prüfen Sie die Internetverbindung Ihres Gerätes."_s);
}

void showOutdatedVersion(const QString &requiredVersion)
{
    Model *model = Model::getInstance();
    // The practice refuses this version, whichever call was told so: nothing need keep the device awake.
    model->platform.device.setKeepAwake(false);
    // Whatever is not recognised as iOS is sent to the Google Play Store.
    const QString store =
        runsOnIOS(model->platform.device) ? u"aus dem Apple Store."_s : u"aus dem Google Play Store."_s;
    model->alert.addShowAlert(
        u"Veraltete App Version"_s,
        u"Bitte installieren Sie jetzt die Version %1 der Wendrix App %2\n\n"
        "Neue Programmversionen enhalten häufig elementare Erweiterungen und Fehlerbehebungen, um eine "
        "produktive und fehlerfreie Arbeit zu gewährleisten."_s.arg(requiredVersion, store));
}

} // namespace FaultMessages
