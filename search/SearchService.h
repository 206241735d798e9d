#pragma once
// The service behind both desktop searches: the answers to a query, copying an answer's sentence,
// opening the window on a query, and the end of the process once the desktop has stopped asking.

#include "app/SearchAnswers.h"
#include "search/ClipboardHelper.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <optional>
#include <vector>

namespace menzar {

class TSearchService : public QObject {
    Q_OBJECT
public:
    // Idle comes after idleExit with no call; a clipboard helper runs for copyTimeLimit at most.
    // The conversion modules must be running.
    TSearchService(std::chrono::milliseconds idleExit, std::chrono::milliseconds copyTimeLimit);

    // Each of these counts as a call. A query is the terms joined with blanks.
    std::vector<TSearchAnswer> Answers(const QStringList& terms);
    std::optional<TSearchAnswer> AnswerWithId(const QString& id);
    // Copies the sentence of the answer the id names; nothing for another id. Raises ECopyError
    // when no clipboard helper can take it.
    void Copy(const QString& id);
    // Starts the window program beside this one, with Find applied to the query.
    void Launch(const QStringList& terms);
    // Any other call.
    void Called();

signals:
    // The desktop has stopped asking.
    void Idle();

private:
    QTimer idle_;
    TClipboard clipboard_;
};

// The icon both desktops show beside an answer: the program's own, by its installed theme name.
inline const QString ProgramIcon = QStringLiteral("menzar");

// QString and the UTF-8 the answers read and write.
QString Text(const std::string& utf8);

} // namespace menzar
