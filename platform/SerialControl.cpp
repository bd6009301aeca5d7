#include "platform/SerialControl.h"

#include <QSerialPort>
#include <QSet>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#if defined(Q_OS_LINUX)
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace plat {
namespace {

// QSerialPort's read size on Unix; a read buffer of this size keeps every
// read in one block (see the header).
constexpr qint64 ReadBlock = 32768;

SerialControl::Resolver g_resolver;
SerialControl::LowLatencyRequest g_lowLatency;
QSet<SerialControl*>& openControls()
{
    static QSet<SerialControl*> s;
    return s;
}

struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits data = QSerialPort::Data8;
    QSerialPort::StopBits stop = QSerialPort::OneStop;
};

bool parseSettings(const QString& s, LineSettings& out)
{
    const QStringList p = s.split(',');
    if (p.size() != 4)
        return false;
    bool ok = false;
    const int baud = p[0].trimmed().toInt(&ok);
    if (!ok || baud <= 0)
        return false;
    out.baud = baud;
    const QString par = p[1].trimmed().toLower();
    if (par == "n") out.parity = QSerialPort::NoParity;
    else if (par == "e") out.parity = QSerialPort::EvenParity;
    else if (par == "o") out.parity = QSerialPort::OddParity;
    else if (par == "m") out.parity = QSerialPort::MarkParity;
    else if (par == "s") out.parity = QSerialPort::SpaceParity;
    else return false;
    switch (p[2].trimmed().toInt(&ok)) {
    case 5: out.data = QSerialPort::Data5; break;
    case 6: out.data = QSerialPort::Data6; break;
    case 7: out.data = QSerialPort::Data7; break;
    case 8: out.data = QSerialPort::Data8; break;
    default: return false;
    }
    const QString st = p[3].trimmed();
    if (st == "1") out.stop = QSerialPort::OneStop;
    else if (st == "1.5") out.stop = QSerialPort::OneAndHalfStop;
    else if (st == "2") out.stop = QSerialPort::TwoStop;
    else return false;
    return ok;
}

} // namespace

SerialControl::SerialControl(QObject* parent) : QObject(parent) {}

SerialControl::~SerialControl()
{
    closePort();
}

void SerialControl::setResolver(Resolver r) { g_resolver = std::move(r); }

QString SerialControl::defaultDevicePath(int n)
{
    if (n >= 1 && n <= 4)
        return QStringLiteral("/dev/ttyS%1").arg(n - 1);
    if (n >= 5 && n <= 8)
        return QStringLiteral("/dev/ttyUSB%1").arg(n - 5);
    if (n >= 9 && n <= 12)
        return QStringLiteral("/dev/ttyACM%1").arg(n - 9);
    return QString();
}

QString SerialControl::devicePath(int n)
{
    if (g_resolver) {
        const QString p = g_resolver(n);
        if (!p.isEmpty())
            return p;
    }
    return defaultDevicePath(n);
}

void SerialControl::setLowLatencyRequest(LowLatencyRequest r) { g_lowLatency = std::move(r); }

int SerialControl::askDriverForLowLatency(int fd)
{
#if defined(Q_OS_LINUX)
    serial_struct info{};
    if (::ioctl(fd, TIOCGSERIAL, &info) != 0)
        return errno;
    if (info.flags & ASYNC_LOW_LATENCY)
        return 0;
    info.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &info) != 0)
        return errno;
    return 0;
#else
    (void)fd;
    return ENOSYS;
#endif
}

void SerialControl::setCommPort(int n) { m_commPort = n; }

bool SerialControl::setSettings(const QString& s)
{
    LineSettings ls;
    if (!parseSettings(s, ls))
        return false;
    m_settings = s;
    if (m_port) {
        m_port->setBaudRate(ls.baud);
        m_port->setParity(ls.parity);
        m_port->setDataBits(ls.data);
        m_port->setStopBits(ls.stop);
    }
    return true;
}

bool SerialControl::portOpen() const { return m_port && m_port->isOpen(); }

bool SerialControl::setPortOpen(bool open)
{
    if (!open) {
        closePort();
        return true;
    }
    if (portOpen()) {
        m_error = QStringLiteral("Port already open");
        return false;
    }
    const QString path = devicePath(m_commPort);
    if (path.isEmpty()) {
        m_error = QStringLiteral("No device for COM%1").arg(m_commPort);
        return false;
    }
    LineSettings ls;
    parseSettings(m_settings, ls);

    // Take an exclusive lock on the device first, so that a port held by
    // another control or program is refused before anything is changed on it.
    const QByteArray native = path.toLocal8Bit();
    const int lockFd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (lockFd < 0) {
        m_error = QStringLiteral("Cannot open %1").arg(path);
        return false;
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd);
        m_error = QStringLiteral("%1 is in use").arg(path);
        return false;
    }

    auto* port = new QSerialPort(this);
    port->setPortName(path);
    port->setBaudRate(ls.baud);
    port->setParity(ls.parity);
    port->setDataBits(ls.data);
    port->setStopBits(ls.stop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setReadBufferSize(ReadBlock);
    if (!port->open(QIODevice::ReadWrite)) {
        m_error = port->errorString();
        delete port;
        ::close(lockFd);
        return false;
    }
#if defined(Q_OS_LINUX)
    // Best effort: a refusal leaves the port exactly as it opened.
    if (g_lowLatency)
        g_lowLatency(int(port->handle()));
    else
        askDriverForLowLatency(int(port->handle()));
#endif
    m_port = port;
    m_lockFd = lockFd;
    openControls().insert(this);
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // A read that fails on a serial line means the device went away (a
        // USB converter pulled out, the other end of a line closed).
        if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError)
            closePort();
    });
    m_error.clear();
    return true;
}

void SerialControl::closePort()
{
    if (!m_port)
        return;
    QSerialPort* port = m_port;
    m_port = nullptr;
    openControls().remove(this);
    port->disconnect(this);
    if (port->isOpen())
        port->close();
    port->deleteLater();
    if (m_lockFd >= 0) {
        ::flock(m_lockFd, LOCK_UN);
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    emit portClosed();
}

void SerialControl::closeAllPorts()
{
    const auto controls = openControls();
    for (SerialControl* c : controls)
        c->closePort();
}

void SerialControl::pull()
{
    // Take whatever the system already holds, without waiting for the event
    // loop to notice it.
    if (m_port && m_port->isOpen())
        m_port->waitForReadyRead(0);
}

bool SerialControl::output(const QByteArray& bytes)
{
    if (!portOpen() || m_port->write(bytes) != bytes.size())
        return false;
    // On the line now, not on the next pass of the event loop.
    m_port->flush();
    return true;
}

QByteArray SerialControl::input()
{
    if (!portOpen())
        return QByteArray();
    pull();
    return inputReceived();
}

QByteArray SerialControl::inputReceived()
{
    if (!portOpen())
        return QByteArray();
    qint64 n = m_port->bytesAvailable();
    if (m_inputLen > 0)
        n = qMin<qint64>(n, m_inputLen);
    if (n <= 0)
        return QByteArray();
    // Copied out, so the port keeps its one read block (readAll() would
    // hand the block over and make a new one for the next byte).
    QByteArray bytes(qsizetype(n), Qt::Uninitialized);
    bytes.resize(qsizetype(qMax<qint64>(0, m_port->read(bytes.data(), n))));
    return bytes;
}

int SerialControl::inBufferCount()
{
    if (!portOpen())
        return 0;
    pull();
    return m_port ? int(m_port->bytesAvailable()) : 0;
}

} // namespace plat
