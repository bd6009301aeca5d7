#pragma once
// The serial control of a window: the properties a window sets (CommPort,
// Settings, InputLen, InputMode, PortOpen) and uses (Output, Input,
// InBufferCount) over QSerialPort. Raw 8-bit bytes both ways, opened raw,
// 8N1 (or as Settings says) and exclusively: a port held by another control
// of this program or by another program that locks it fails to open.
// On Linux an opened port asks its driver for low latency (see below).
//
// QSerialPort reads what arrives 32 KiB at a time. While its buffer holds
// unread bytes (a reply waits for its ETX), each such read reserves a new
// 32 KiB block, one per byte at 9600 baud, and a flood of a second raised
// the peak memory by 4 to 9 MB. So the port's read buffer is limited to
// one block: every read then goes into the same one.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

#include <QSerialPort>

namespace plat {

class SerialControl : public QObject {
    Q_OBJECT
public:
    explicit SerialControl(QObject* parent = nullptr);
    ~SerialControl() override;

    // Maps a port number to a device path. The default resolver uses the
    // fixed table (COM1-4 ttyS0-3, COM5-8 ttyUSB0-3, COM9-12 ttyACM0-3); the
    // program installs one that first looks at its INI file.
    using Resolver = std::function<QString(int)>;
    static void setResolver(Resolver r);
    static QString defaultDevicePath(int portNumber);
    static QString devicePath(int portNumber);

    void setCommPort(int n);
    int commPort() const { return m_commPort; }
    // "baud,parity,data,stop", for example "9600,n,8,1". Returns false for an
    // unreadable text (the old settings stay).
    bool setSettings(const QString& s);
    QString settings() const { return m_settings; }
    void setInputLen(int n) { m_inputLen = n; }
    int inputLen() const { return m_inputLen; }
    void setInputMode(int m) { m_inputMode = m; }
    int inputMode() const { return m_inputMode; }

    // Right after a port opened on Linux, its driver is asked to hand on
    // received bytes at once instead of collecting them: a USB-to-serial
    // converter otherwise holds a short reply up to 16 ms, and every exchange
    // of the tool is a short frame answered by a short reply. The request
    // gets the port's file descriptor and returns 0 or the errno of a
    // refusal. It is best effort: a port that refuses (a pseudo-terminal, a
    // built-in UART, a driver without the setting) opens as it would
    // without it, and nothing is shown. Closing leaves the setting to the
    // driver. An empty request (the default) is askDriverForLowLatency.
    using LowLatencyRequest = std::function<int(int fd)>;
    static void setLowLatencyRequest(LowLatencyRequest r);
    // TIOCGSERIAL, ASYNC_LOW_LATENCY set, TIOCSSERIAL (nothing to do when
    // already set); ENOSYS where the system has no such request.
    static int askDriverForLowLatency(int fd);

    // Opening returns false when the port cannot be opened (missing, refused,
    // held elsewhere); errorString() then says why. Closing always succeeds.
    bool setPortOpen(bool open);
    bool portOpen() const;

    // Sends bytes (nothing when the port is closed; returns false then),
    // handed to the line at once (QSerialPort::flush).
    bool output(const QByteArray& bytes);
    // Everything waiting (or at most InputLen bytes when that is not 0),
    // including what the system received since the event loop last ran.
    QByteArray input();
    int inBufferCount();
    // What the event loop has already taken from the line (at most InputLen
    // bytes when that is not 0): the input of a wait, whose event loop reads
    // the line as its bytes arrive.
    QByteArray inputReceived();

    QString errorString() const { return m_error; }
    // The underlying device, to wake waits on its readyRead (null when closed).
    QSerialPort* device() const { return m_port; }

    // Closes every port this program holds (used when the program ends).
    static void closeAllPorts();

signals:
    // A port the control held was closed, by the program or because the
    // device went away.
    void portClosed();

private:
    void closePort();
    void pull();

    QSerialPort* m_port = nullptr;
    int m_lockFd = -1;
    int m_commPort = 1;
    QString m_settings = QStringLiteral("9600,n,8,1");
    int m_inputLen = 0;
    int m_inputMode = 0;
    QString m_error;
};

} // namespace plat
