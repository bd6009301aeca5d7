#pragma once
// A dialog service for tests: records every text shown and answers with what
// the test queued. Modal windows are handed to a handler the test chose per
// window (by object name); without one they are closed at once.
#include "platform/Dialogs.h"

#include <QHash>
#include <QQueue>
#include <QStringList>
#include <functional>

class ScriptedDialogs : public plat::DialogService {
public:
    struct Shown {
        QString kind; // "information", "question", "plain", "modal"
        QString text;
        QString title;
    };

    void information(const QString& text, const QString& title) override;
    bool question(const QString& text, const QString& title) override;
    void plain(const QString& text, const QString& title) override;
    void runModal(QWidget* window) override;

    // Answers for the next questions (default: No).
    void queueAnswer(bool yes) { answers.enqueue(yes); }
    // What to do with a modal window named objectName; the handler should
    // hide or unload it (if it leaves it visible, the window is hidden).
    void onModal(const QString& objectName, std::function<void(QWidget*)> handler)
    {
        modalHandlers.insert(objectName, std::move(handler));
    }
    // Runs for every information box (e.g. to act on the program meanwhile).
    std::function<void(const QString&)> onInformation;

    QStringList texts() const;        // texts of information/plain/question boxes in order
    QStringList modalWindows() const; // object names of modal windows in order
    void clear();

    QList<Shown> shown;
    QQueue<bool> answers;
    QHash<QString, std::function<void(QWidget*)>> modalHandlers;
};

// The scripted service installed for every test program.
ScriptedDialogs& scripted();
