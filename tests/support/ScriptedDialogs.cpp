/*
 * Every dialog call adds a Shown entry to one shared log. Questions take their answers from a
 * queue, and modal windows go to a handler looked up by object name. texts() and modalWindows()
 * split that log by kind. clear() resets the log, answers, handlers and callback between tests.
 */
#include "support/ScriptedDialogs.h"

#include <QWidget>

void ScriptedDialogs::information(const QString& text, const QString& title)
{
    shown.append({QStringLiteral("information"), text, title});
    if (onInformation)
        onInformation(text);
}

bool ScriptedDialogs::question(const QString& text, const QString& title)
{
    shown.append({QStringLiteral("question"), text, title});
    // With the queue empty the answer is No, so a question the test did not script is declined.
    return answers.isEmpty() ? false : answers.dequeue();
}

void ScriptedDialogs::plain(const QString& text, const QString& title)
{
    shown.append({QStringLiteral("plain"), text, title});
}

void ScriptedDialogs::runModal(QWidget* window)
{
    shown.append({QStringLiteral("modal"), window->objectName(), window->windowTitle()});
    window->show();
    const auto it = modalHandlers.find(window->objectName());
    if (it != modalHandlers.end())
        it.value()(window);
    else
        window->close();
    // A handler may leave the window open; hiding it here keeps the modal run from outlasting the
    // call.
    if (window->isVisible())
        window->hide();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind != QLatin1String("modal"))
            out << s.text;
    return out;
}

QStringList ScriptedDialogs::modalWindows() const
{
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == QLatin1String("modal"))
            out << s.text;
    return out;
}

void ScriptedDialogs::clear()
{
    shown.clear();
    answers.clear();
    modalHandlers.clear();
    onInformation = nullptr;
}

ScriptedDialogs& scripted()
{
    static ScriptedDialogs s;
    return s;
}
