/*
 * Drives the app with random taps, key presses, pauses, resizes, restarts and changes of
 * connection, up to 3000 steps long. Each step first rolls for a rare event and otherwise taps a
 * control, then types if an input field has the focus. A tap narrows down from an area to its
 * controls and then to a point inside one of them. The draws share one seeded generator, so their
 * order is part of what a seed means. The forms met on the way are collected, and the test demands
 * a minimum of them at the end.
 */
#include "support/AppDriver.h"

#include <QRandomGenerator>
#include <QTest>

using namespace std::chrono_literals;

namespace {

/// Taps and types at random all over the app, as a child or a cow's tail would.
class Monkey
{
public:
    Monkey(AppDriver &app, quint32 seed)
        : m_app(app)
        , m_random(seed)
    {
    }

    // A branch that returns uses up the step, whereas a change of connection or a resize is
    // followed by a tap in the same step.
    void step()
    {
        // An exit that the app asked for is answered with a restart, so that the run can go on.
        // Chance adds about seven more in 3000 steps.
        if (m_app.device().device.exitRequested || oneIn(400))
            return m_app.restart();
        // One in three of these changes goes offline, the others go online.
        if (oneIn(150))
            m_app.setOnline(!oneIn(3));
        // Swaps width and height, so 400 x 800 becomes 800 x 400 and the next swap turns it back.
        if (oneIn(150))
            m_app.window().resize(m_app.window().size().transposed());
        if (m_app.isShown("welcomeView") && !m_app.isShown("alert") && !oneIn(3))
            return getIn();

        // The jump bypasses the controls, so it is made only where no alert, dialog or running
        // work would block a user.
        if (oneIn(25) && m_app.isShown("navigationBar") && !m_app.model().busy.isBusy()
            && !m_app.isShown("alert") && !formOnTop("dialogGroup"))
            return goToAFarm();

        tapSomething();
        // Looked up after the tap, because the tap may have moved the focus; there may also be no
        // focused item at all.
        if (const QQuickItem *focused = m_app.window().activeFocusItem();
            focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
            typeSomething();
        // An impatient user taps again before the app has finished.
        oneIn(5) ? m_app.pass(1ms * m_random.bounded(600)) : m_app.wait();
    }

    /// The names of the screens and dialogs that it has worked in.
    QSet<QString> visited;

private:
    // bounded(n) yields 0 to n - 1, so this holds once in n calls on average; n must be positive.
    bool oneIn(int n) { return m_random.bounded(n) == 0; }

    void getIn()
    {
        m_app.setOnline(true);
        // step() found no alert, so one shown now has come up since, and it is left to a later
        // step.
        if (m_app.isShown("alert"))
            return;
        // Only one of the two forms is filled in per call; after registering, a later step logs
        // in.
        if (m_app.isShown("tiGUID")) {
            m_app.enter("tiGUID", "DEMO");
            m_app.tap("btRegister");
        } else {
            m_app.enter("tiUser", "anna");
            m_app.enter("tiPassword", "demo");
            m_app.tap("btLogin");
        }
    }

    /// Most of the app lies behind a customer's treatments, where chance alone seldom gets.
    void goToAFarm()
    {
        // Tries the customer ids 1, 9, 17 and 25. If none becomes current, the view stays as it
        // is.
        m_app.model().setCurrentCustomer(m_app.model().customers.find(1 + 8 * m_random.bounded(4)));
        if (m_app.model().currentCustomer())
            emit m_app.model().eventChangeView({Model::TREATMENT_VIEW});
        m_app.wait();
    }

    // Gives the first child that is both visible and enabled, or null if there is none. The layer
    // itself must exist, as it is dereferenced unchecked.
    QQuickItem *formOnTop(const QString &layer) const
    {
        const auto forms = m_app.window().findChild<QQuickItem *>(layer)->childItems();
        const auto top = std::find_if(forms.begin(), forms.end(),
                                      [](auto *form) { return form->isVisible() && form->isEnabled(); });
        return top == forms.end() ? nullptr : *top;
    }

    QQuickItem &chooseArea()
    {
        const auto named = [this](const char *name) { return m_app.window().findChild<QQuickItem *>(name); };
        if (named("alert")->isVisible())
            return *named("alert");
        QQuickItem *dialog = formOnTop("dialogGroup");
        QQuickItem *form = dialog ? dialog : formOnTop("contentView");
        // Noted even if the tap then goes to the navigation bar or the edit dialog. Alerts return
        // earlier and do not count.
        visited << form->objectName();
        // An open callout sends the tap to the navigation bar for certain; without one it goes
        // there once in six.
        if (!dialog && (named("calloutTile")->isVisible() || oneIn(6)))
            return *named("navigationBar");
        return !dialog && named("editDialog")->isVisible() && oneIn(3) ? *named("editDialog") : *form;
    }

    bool leadsAway(const QQuickItem &item)
    {
        static const QStringList exits{"btnAbort", "btnClose", "checkboxGroup", "btnCalloutLogout"};
        // btReset is never taken, while the other exits are let through once in three, drawn anew
        // on each walk.
        return item.objectName() == "btReset" || (exits.contains(item.objectName()) && !oneIn(3));
    }

    void collectTargets(QQuickItem &item, QList<QQuickItem *> &targets)
    {
        // Taking every exit as often as any other control would keep the run on the first screens.
        if (!item.isVisible() || !item.isEnabled() || leadsAway(item))
            return;
        const bool takesTaps = item.acceptedMouseButtons() != Qt::NoButton || item.acceptTouchEvents();
        // These kinds are left out only as targets. The walk still enters their children, so a
        // button inside a flickable is found.
        if (takesTaps && !item.inherits("InputBlocker") && !item.inherits("QQuickFlickable")
            && !item.inherits("QQuickText"))
            targets << &item;
        for (QQuickItem *child : item.childItems())
            collectTargets(*child, targets);
    }

    void tapSomething()
    {
        QList<QQuickItem *> targets;
        collectTargets(chooseArea(), targets);
        if (targets.isEmpty())
            return;
        const QQuickItem *target = targets[m_random.bounded(int(targets.size()))];
        const QPoint point =
            target->mapToScene({m_random.bounded(target->width()), m_random.bounded(target->height())})
                .toPoint();
        // A control can reach beyond the window, for instance in a scrolled list; such a point is
        // dropped and the step goes without a tap.
        if (!QRect({}, m_app.window().size()).contains(point))
            return;
        m_app.press(point);
        // Time passing between press and release turns one tap in 25 into a long press.
        if (oneIn(25))
            m_app.pass(2s);
        m_app.release();
    }

    void typeSomething()
    {
        // 1e999 exceeds the range of a double, while 1e300 fits but overflows once squared.
        static const QStringList texts{"1",     "2,5", "19", "0", "-3", "9999",     "1e999",
                                       "1e300", "Hof", "ü",  "(", " ",  "<b>x</b>", "a@b.de"};
        // Two times in three the old content is selected, so the next key replaces it; otherwise
        // the text joins what is there.
        if (!oneIn(3))
            m_app.key(Qt::Key_A, Qt::ControlModifier);
        oneIn(8) ? m_app.key(Qt::Key_Backspace) : m_app.type(texts[m_random.bounded(int(texts.size()))]);
    }

    // Held by reference, so the driver must outlive the monkey.
    AppDriver &m_app;
    QRandomGenerator m_random;
};

} // namespace

class TestRandomUse : public QObject
{
    Q_OBJECT

private slots:
    /// A crash, a QML warning and a busy overlay that stays each fail by themselves.
    void survivesRandomTapsAndInputs()
    {
        // Without the variable this is 0, so the default run uses the same seed each time.
        const int seed = qEnvironmentVariableIntValue("WENDRIX_RANDOM_SEED");
        AppDriver app;
        Monkey monkey(app, seed);
        for (int step = 0; step < 3000 && !QTest::currentTestFailed(); ++step)
            monkey.step();
        // Lets the last step's work finish, so that its failures still count for this test.
        app.wait();

        const QStringList visited = monkey.visited.values();
        qInfo() << visited.size() << "screens:" << visited.join(' ');
        QVERIFY2(visited.size() >= 20, "The run has seen too little of the app to prove anything");
    }
};

QTEST_MAIN(TestRandomUse)
#include "tst_RandomUse.moc"
