#pragma once
// A helper program the service runs beside its event loop: given a text on its standard input,
// writing nowhere, and watched through a process descriptor so that its end reaches the event
// loop. Everything it opens is closed again whether it starts or not. (Qt's QProcess keeps a pipe
// open for each program that fails to start.)

#include "platform/Exception.h"
#include "platform/linux/RegularFile.h"

#include <QObject>
#include <QSocketNotifier>

#include <string>
#include <vector>

#include <sys/types.h>

namespace menzar {

// The program could not be started; the message says why.
class EStartError : public Exception {
public:
    using Exception::Exception;
};

class THelperProcess : public QObject {
    Q_OBJECT
public:
    // Starts the program, found on PATH, with the arguments and the text as its whole standard
    // input; its standard output and error go to /dev/null. Raises EStartError: "not found" when
    // PATH has no such program, else the system's reason.
    THelperProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& input);
    // Ends the program if it still runs, and waits for it.
    ~THelperProcess() override;
    THelperProcess(const THelperProcess&) = delete;
    THelperProcess& operator=(const THelperProcess&) = delete;

    // Ends the program; Ended follows.
    void Kill();

signals:
    // The program has ended (and is waited for).
    void Ended();

private:
    void Reap();

    pid_t pid_ = -1; // -1 once waited for
    Fd process_;
    QSocketNotifier ended_;
};

} // namespace menzar
