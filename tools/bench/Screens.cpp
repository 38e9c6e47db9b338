#include "bench/Bench.h"

#include "WendrixMobile3.h"
#include "views/StripAction.h"
#include "views/camera/CameraView.h"
#include "views/controls/FieldText.h"
#include "views/customer/CustomerView.h"
#include "views/patient/PatientSearchView.h"
#include "views/schedule/ScheduleView.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr int runs = 9;

/// The running app with its real forms.
class Screens
{
public:
    explicit Screens(Bench &bench)
        : m_app(bench.platform(), bench.server)
    {
        Bench::waitUntil([this] { return !item("startScreen").isVisible(); });
    }

    QQuickItem &item(const QString &name) const
    {
        auto *found = m_app.window().findChild<QQuickItem *>(name);
        if (!found)
            qFatal("The window has no %s.", qPrintable(name));
        return *found;
    }

    template <class View>
    View &open(SystemEvent::ViewId id, const QString &name)
    {
        emit model().eventChangeView({id});
        settle();
        return *item(name).property("view").value<View *>();
    }

    static Model &model() { return *Model::getInstance(); }

    void settle() const
    {
        Bench::waitUntil([] { return !model().busy.isBusy(); });
        QCoreApplication::processEvents();
        m_app.window().grabWindow();
    }

    /// The work, and the frame that shows it as far as it is laid out and handed to the renderer. Filling in
    /// the pixels is left out, since a device does that on its graphics processor.
    double timeFrame(const std::function<void()> &work) const
    {
        QElapsedTimer timer;
        qint64 nanoseconds = 0;
        timer.start();
        work();
        QObject::connect(
            &m_app.window(), &QQuickWindow::afterSynchronizing, &m_app.window(),
            [&] { nanoseconds = timer.nsecsElapsed(); }, Qt::SingleShotConnection);
        m_app.window().grabWindow();
        if (nanoseconds == 0)
            qFatal("The window has drawn no frame.");
        return double(nanoseconds) / 1e6;
    }

    /// Makes another farm current with each call.
    void chooseNextFarm()
    {
        open<BaseView>(Model::CUSTOMER_VIEW, "customerView");
        model().setCurrentCustomer(model().customers.find(m_farm += 2));
        settle();
    }

private:
    WendrixMobile3 m_app;
    int m_farm = 99;
};

double timeOpening(Screens &screens, SystemEvent::ViewId id, const QString &name)
{
    screens.chooseNextFarm();
    screens.open<BaseView>(id, name);
    return Bench::median(runs, [&] {
        screens.chooseNextFarm();
        return screens.timeFrame([&] { emit Screens::model().eventChangeView({id}); });
    });
}

double timeDeletingATreatment(Screens &screens)
{
    screens.chooseNextFarm();
    screens.open<BaseView>(Model::TREATMENT_VIEW, "treatmentView");
    const auto treatment = Screens::model().treatments.view().at(0);
    Screens::model().setCurrentTreatment(treatment);
    screens.settle();
    const double time = screens.timeFrame([&] { treatment->removeItem(); });
    treatment->restoreItem();
    return time;
}

double middle(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct SearchTimes
{
    double median = 0;  ///< Of the slowest text.
    double slowest = 0; ///< Of all runs of all texts, "nobody" included.
    double nobody = 0;  ///< Of a text that matches no name, after one that matched some.
};

/// "e" lets most names through, and the empty text all; "nobody" none.
template <class View>
SearchTimes timeSearching(Screens &screens, View &view, FieldText &field)
{
    const auto search = [&](const char *text) {
        field.setText(text);
        return screens.timeFrame([&] { view.search(); });
    };
    SearchTimes times;
    std::vector<double> nobody;
    for (const char *text : {"e", "an", "mü", ""}) {
        times.median = std::max(times.median, Bench::median(runs, [&] {
                                    nobody.push_back(search("nobody"));
                                    times.slowest = std::max(times.slowest, nobody.back());
                                    const double time = search(text);
                                    times.slowest = std::max(times.slowest, time);
                                    return time;
                                }));
    }
    times.nobody = middle(nobody);
    return times;
}

/// A search cleared after one that most names pass, which brings back the rest of them.
template <class View>
double timeClearing(Screens &screens, View &view, FieldText &field)
{
    return Bench::median(runs, [&] {
        field.setText("e");
        screens.timeFrame([&] { view.search(); });
        field.setText("");
        return screens.timeFrame([&] { view.search(); });
    });
}

/// The ratios hold on any machine, as they are of one run: what a text that matches most names costs beside
/// one that matches none, and the slowest keystroke beside the median of the costliest text.
void reportSearching(const QByteArray &name, SearchTimes times)
{
    Bench::report(name.constData(), times.median, "ms");
    Bench::report((name + "_max").constData(), times.slowest, "ms");
    Bench::report((name + "_nobody").constData(), times.nobody, "ms");
    Bench::report((name + "_vs_nobody").constData(), times.median / times.nobody, "x");
    Bench::report((name + "_slowest_vs_median").constData(), times.slowest / times.median, "x");
}

double timeTurningAMonth(Screens &screens)
{
    for (const auto &medic : Screens::model().medics.source())
        medic->set(&MedicVO::selected, true);
    Screens::model().refreshScheduleCollection();
    screens.open<ScheduleView>(Model::SCHEDULES_VIEW, "scheduleView")
        .scheduleEditHandler(StripAction::SCHEDULE_MONTH_VIEW);
    auto &calendar = static_cast<Calendar::GVCalendarMobile &>(screens.item("calendar"));
    return Bench::median(runs, [&] {
        // Lets the last page's transition end.
        const QDeadlineTimer pause(std::chrono::seconds(1));
        Bench::waitUntil([&] { return pause.hasExpired(); });
        screens.settle();
        return screens.timeFrame([&] { calendar.next(); });
    });
}

/// A photo of today's phone cameras: 4000 x 3000, with a gradient and lines, so that it compresses as little
/// as one.
QByteArray fullSizePhoto()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, Qt::darkGreen);
    sky.setColorAt(1, Qt::lightGray);
    painter.fillRect(picture.rect(), sky);
    for (int line = 0; line < 3000; line += 7)
        painter.drawLine(0, line, 4000, 3000 - line);
    painter.end();
    return Pictures::encodeJpeg(picture);
}

/// From the camera app's delivery of a full-size photo: how long the screen is busy with it, and how long
/// until the capped picture is shown.
std::pair<double, double> timeDeliveringAPhoto(Screens &screens)
{
    Screens::model().setCurrentTreatment(Screens::model().treatments.view().at(0));
    auto &camera = screens.open<CameraView>(Model::CAMERA_VIEW, "cameraView");
    const QByteArray photo = fullSizePhoto();
    std::vector<double> held;
    std::vector<double> shown;
    for (int run = 0; run < runs; ++run) {
        camera.capture()->abort();
        camera.takePhoto();
        QElapsedTimer timer;
        timer.start();
        emit Screens::model().platform.camera.pictureDelivered(photo);
        held.push_back(double(timer.nsecsElapsed()) / 1e6);
        Bench::waitUntil([&] { return camera.capture()->hasPicture(); });
        shown.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    camera.capture()->abort();
    return {middle(held), middle(shown)};
}

/// What each screen takes as it opens on the device as the synchronisations left it: its peak, and that
/// peak beside what was resident before it.
void reportOpeningPeaks(Screens &screens)
{
    using enum SystemEvent::ViewId;
    const std::pair<SystemEvent::ViewId, const char *> shown[] = {
        {CUSTOMER_VIEW, "customers"}, {PATIENT_VIEW, "patients"},        {TREATMENT_VIEW, "treatments"},
        {CASH_VIEW, "cash"},          {PATIENT_SEARCH_VIEW, "search"},   {MEDICINE_VIEW, "medicines"},
        {SCHEDULES_VIEW, "calendar"}, {SYNCHRONIZE_VIEW, "synchronize"}, {SETTINGS_VIEW, "settings"},
    };
    screens.chooseNextFarm();
    double highest = 0;
    double most = 0;
    for (const auto &[id, name] : shown) {
        const double before = Bench::residentMegabytes();
        Bench::resetPeak();
        emit Screens::model().eventChangeView({id});
        screens.settle();
        const double peak = Bench::peakResidentMegabytes();
        highest = std::max(highest, peak);
        most = std::max(most, peak - before);
        Bench::report((QByteArray("open_peak_") + name).constData(), peak, "MB");
    }
    Bench::report("open_peak_memory", highest, "MB");
    Bench::report("open_most_added", most, "MB");
}

} // namespace

void measureScreens(Bench &bench)
{
    Screens screens(bench);
    reportOpeningPeaks(screens);
    Bench::report("open_treatments", timeOpening(screens, Model::TREATMENT_VIEW, "treatmentView"), "ms");
    Bench::report("cash_rows", timeOpening(screens, Model::CASH_VIEW, "cashView"), "ms");
    Bench::report("delete_treatment", Bench::median(runs, [&] { return timeDeletingATreatment(screens); }),
                  "ms");

    auto &customers = screens.open<CustomerView>(Model::CUSTOMER_VIEW, "customerView");
    auto &customerSearch = *customers.property("searchText").value<FieldText *>();
    reportSearching("search_customers", timeSearching(screens, customers, customerSearch));
    Bench::report("search_customers_cleared", timeClearing(screens, customers, customerSearch), "ms");
    auto &patients = screens.open<PatientSearchView>(Model::PATIENT_SEARCH_VIEW, "patientSearchView");
    reportSearching("search_patients", timeSearching(screens, patients, *patients.tiSearch));
    Bench::report("search_patients_cleared", timeClearing(screens, patients, *patients.tiSearch), "ms");

    Bench::report("calendar_page", timeTurningAMonth(screens), "ms");

    const auto [held, shown] = timeDeliveringAPhoto(screens);
    Bench::report("photo_screen_held", held, "ms");
    Bench::report("photo_shown", shown, "ms");
}
