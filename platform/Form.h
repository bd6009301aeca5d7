#pragma once
// Top-level windows with load / show / unload semantics and one program-wide
// instance per window class.
//
//   Forms::show<MyWindow>()      loads the window if needed (Form_Load runs
//                                once), then shows it modeless
//   Forms::showModal<MyWindow>() the same, shown modally; returns when hidden
//   Forms::isLoaded<MyWindow>()  true between loading and unloading
//   form->Unload()               runs Form_Unload, then destroys the window
//
// The close box unloads the window (through Form_Unload, which may cancel).
#include <QPointer>
#include <QWidget>

#include <functional>

namespace plat {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Called once right after construction by the registry.
    virtual void Form_Load() {}
    // Called before the window goes away; set cancel to non-zero to keep it.
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    // Unloads the window: Form_Unload, then hide and destroy. Returns false
    // when Form_Unload cancelled.
    bool Unload();
    bool isUnloaded() const { return m_unloaded; }

    // Shows the window modally through the dialog service.
    void showModal();

    // Held while one of the window's handlers waits (an exchange with a
    // device): an unloading during the hold runs as usual (Form_Unload, hide,
    // unloaded()), but the window is destroyed only when the last hold ends,
    // so the waiting handler can finish safely.
    void haltenBeginnen() { ++m_halten; }
    void haltenBeenden();

    // Holds the window for the life of the guard (a handler that waits).
    class Halt {
    public:
        explicit Halt(Form* f) : m_f(f) { m_f->haltenBeginnen(); }
        ~Halt() { m_f->haltenBeenden(); }
        Halt(const Halt&) = delete;
        Halt& operator=(const Halt&) = delete;

    private:
        Form* m_f;
    };

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_unloaded = false;
    int m_halten = 0;
    bool m_loeschenAusstehend = false;
};

namespace Forms {

// What lives for the whole run beside the window objects (a window type's
// variables) names here how it returns to its state at program start;
// wieBeiProgrammstart() returns all of it (a fresh run, as tests need).
void beiProgrammstart(std::function<void()> zuruecksetzen);
void wieBeiProgrammstart();

template <class T>
QPointer<T>& slot()
{
    static QPointer<T> p;
    return p;
}

template <class T>
bool isLoaded()
{
    const QPointer<T>& p = slot<T>();
    return p && !p->isUnloaded();
}

// The loaded instance, loading it first when needed.
template <class T>
T* instance()
{
    QPointer<T>& p = slot<T>();
    if (!p || p->isUnloaded()) {
        T* w = new T();
        p = w;
        w->Form_Load();
    }
    return p.data();
}

// The instance if loaded, else nullptr (never loads).
template <class T>
T* loaded()
{
    return isLoaded<T>() ? slot<T>().data() : nullptr;
}

template <class T>
T* show()
{
    T* w = instance<T>();
    if (!w)
        return nullptr;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

template <class T>
void showModal()
{
    T* w = instance<T>();
    if (w)
        w->showModal();
}

template <class T>
void unload()
{
    if (T* w = loaded<T>())
        w->Unload();
}

} // namespace Forms
} // namespace plat
