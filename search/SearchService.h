#pragma once
// The service behind both desktop searches: the answers to a query, copying an answer's sentence,
// opening the window on a query, and the end of the process once the desktop has stopped asking.

#include "app/SearchAnswers.h"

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
    // The event loop ends after idleExit with no call. The conversion modules must be running.
    explicit TSearchService(std::chrono::milliseconds idleExit);

    // Each of these counts as a call. A query is the terms joined with blanks.
    std::vector<TSearchAnswer> Answers(const QStringList& terms);
    std::optional<TSearchAnswer> AnswerWithId(const QString& id);
    // Copies the sentence of the answer the id names; nothing for another id.
    void Copy(const QString& id);
    // Starts the window program beside this one, with Find applied to the query.
    void Launch(const QStringList& terms);
    // Any other call.
    void Called();

private:
    QTimer idle_;
};

// The icon both desktops show beside an answer: the program's own, by its installed theme name.
inline const QString ProgramIcon = QStringLiteral("menzar");

// QString and the UTF-8 the answers read and write.
QString Text(const std::string& utf8);

} // namespace menzar
