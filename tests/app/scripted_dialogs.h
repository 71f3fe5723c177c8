/*
 * Stands in for the real dialogs in tests: a question takes the next scripted reply from its queue
 * and returns at once, so no modal window opens. Replies are used up in order, and a queue that
 * has run dry gives the refusing answer. Texts, places and filters passed in are kept in public
 * fields for the test to check afterwards.
 */
#pragma once

#include <QStringList>
#include <deque>

#include "app/file_dialogs.h"

namespace crayonix {

// Answers the questions from lists the test fills; records what was asked.
class ScriptedDialogs : public FileDialogs {
public:
    std::deque<Answer> answers;      // the save question; none left: Cancel
    std::deque<Answer> yesNoAnswers; // none left: No
    QStringList yesNoQuestions, warnings;
    std::deque<QString> openNames, saveNames; // "" cancels
    QStringList errors;
    int questions = 0;
    DialogPlace lastOpenPlace, lastSavePlace;
    QString lastOpenFilter, lastSaveFilter;

    Answer askSaveChanges() override {
        ++questions;
        return take(answers, Answer::Cancel);
    }
    QString chooseOpenFile(const DialogPlace& place, const QString& filter) override {
        lastOpenPlace = place;
        lastOpenFilter = filter;
        return take(openNames, QString());
    }
    QString chooseSaveFile(const DialogPlace& place, const QString& filter) override {
        lastSavePlace = place;
        lastSaveFilter = filter;
        return take(saveNames, QString());
    }
    void showError(const QString& text) override { errors << text; }
    Answer askYesNo(const QString& text) override {
        yesNoQuestions << text;
        return take(yesNoAnswers, Answer::No);
    }
    void showWarning(const QString& text) override { warnings << text; }

private:
    // Removes and returns the front entry. An empty list yields otherwise, so one question too
    // many is still answered.
    template <class T> static T take(std::deque<T>& list, T otherwise) {
        if (list.empty()) return otherwise;
        T v = list.front();
        list.pop_front();
        return v;
    }
};

} // namespace crayonix
