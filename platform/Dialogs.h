#pragma once
// One replaceable service for every message box and modal window of the
// program. The real service shows Qt message boxes; tests install a scripted
// one that records every text and gives the answers the test chose.
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace plat {

class DialogService {
public:
    virtual ~DialogService();
    // Information box with OK (information icon).
    virtual void information(const QString& text, const QString& title) = 0;
    // Question box with Yes and No, Yes the default button; true for Yes.
    virtual bool question(const QString& text, const QString& title) = 0;
    // A plain box without icon, with OK.
    virtual void plain(const QString& text, const QString& title) = 0;
    // Shows the window modally; returns when it is hidden or destroyed.
    virtual void runModal(QWidget* window) = 0;
};

class QtDialogService : public DialogService {
public:
    // The boxes as the service shows them (not yet shown).
    static std::unique_ptr<QMessageBox> informationsbox(const QString& text, const QString& title);
    static std::unique_ptr<QMessageBox> fragebox(const QString& text, const QString& title);
    static std::unique_ptr<QMessageBox> schlichteBox(const QString& text, const QString& title);

    void information(const QString& text, const QString& title) override;
    bool question(const QString& text, const QString& title) override;
    void plain(const QString& text, const QString& title) override;
    void runModal(QWidget* window) override;
};

// Qt's own texts (the standard buttons of the message boxes, the context
// menus of edit fields) in the tool's language: German, or English once
// englisch is set. Qt's German translation is loaded on first use.
void setzeQtSprache(bool englisch);
bool qtSpracheEnglisch();

DialogService& dialogs();
// Installs a service (not owned); nullptr restores the Qt service.
void setDialogService(DialogService* s);

// Shows the window application-modal and runs a local event loop until it is
// hidden or destroyed. The real service uses it; scripted ones may too.
void execModal(QWidget* window);

} // namespace plat
