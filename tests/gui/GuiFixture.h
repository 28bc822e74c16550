#pragma once
// The fixture of the tests that drive real widgets: the Qt display layer,
// a fresh application object, the recording backend for boxes (installed
// over the Qt one, so that no test blocks on a modal box), and helpers that
// find a control's widget and send it real Qt input.

#include "platform/qt/QtLook.h"
#include "platform/qt/QtPaintedPeer.h"
#include "platform/qt/QtPeer.h"
#include "platform/qt/QtPlatform.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menu.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/CodePages.h"
#include "vcl/LocalApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

// Runs Answer on the first modal dialog that shows (of type D), as a user
// answers it.
template <class D> void WhenShown(std::function<void(D*)> Answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, Answer] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            Answer(d);
        }
    });
    timer->start(10);
}

// Deletes the widgets that peers handed to Qt when the test ends.
struct TDeferredDeletes {
    ~TDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

class GuiTest : public ::testing::Test {
protected:
    TDeferredDeletes Deletes;
    TQtDisplay Display;
    TLocalApplication App;
    TTestBackend Ui;

    // A shown main form of the platform's main-window size with a menu,
    // active, so that it takes keyboard input.
    TForm* MakeForm(bool WithMenu = true) {
        TForm* form = nullptr;
        App.App.CreateForm(form);
        form->SetBounds(276, 212, 634, 440);
        if (WithMenu) {
            auto* menu = new TMainMenu(form);
            auto* item = new TMenuItem(form);
            item->SetCaption("File");
            menu->Items()->Add(item);
            form->SetMenu(menu);
        }
        form->Show();
        UpdateScreen();
        QWidget* w = WidgetOf(form);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return form;
    }

public:
    static QWidget* WidgetOf(const TControl* Control) {
        TQtPeer* peer = TQtPeer::Of(Control);
        return peer ? peer->Widget() : nullptr;
    }
    static TPeerWidget* PaintedOf(const TControl* Control) {
        return dynamic_cast<TPeerWidget*>(WidgetOf(Control));
    }

protected:
    // The widget's top-left corner within the form's client area.
    static QPoint ClientPos(const TControl* Control, const TForm* Form) {
        QWidget* host = TQtPeer::Of(Form)->ChildHost();
        return WidgetOf(Control)->mapTo(host, QPoint(0, 0));
    }

    // Types Text as the desktop delivers it: each character a key press and
    // release with that text, to whatever widget has the focus then.
    static void TypeText(const QString& Text) {
        for (QChar c : Text) {
            UpdateScreen();
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            int key = c.unicode() < 0x80 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key), QString(c), Qt::NoModifier);
        }
        UpdateScreen();
    }
    static void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        UpdateScreen();
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Key, Modifiers);
        UpdateScreen();
    }
};
