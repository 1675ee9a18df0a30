#pragma once

#include "Base/CredentialStore.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// A keyring that answers only when the test says so, like a locked login keyring whose
// unlock prompt is still open. What it has stored survives the store's resets.
class HeldKeyring : public CredentialKeyring {
public:
    struct State {
        QString stored;
        QList<std::function<void(Answer)>> waiting;
        QStringList writes; // "" for a removal
        int reads = 0;
    };

    explicit HeldKeyring(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    // Installs a held keyring in the shared store and gives its state.
    static std::shared_ptr<State> install()
    {
        auto state = std::make_shared<State>();
        CredentialStore::shared().setKeyring(std::make_unique<HeldKeyring>(state));
        return state;
    }

    // Answers every call still waiting, oldest first.
    static void answerAll(State& state, Answer answer)
    {
        while (!state.waiting.isEmpty())
            state.waiting.takeFirst()(answer);
    }

    void read(const QString&, const QString&, ReadDone done) override
    {
        ++m_state->reads;
        std::weak_ptr<State> weak = m_state;
        m_state->waiting.append([weak, done](Answer answer) {
            const auto state = weak.lock();
            const QString value = state && answer == Answer::stored ? state->stored : QString();
            const Answer given = answer == Answer::stored && value.isEmpty() ? Answer::notFound : answer;
            done(given, value,
                 given == Answer::refused ? QStringLiteral("the unlock prompt was dismissed") : QString());
        });
    }

    void write(const QString&, const QString&, const QString& value, WriteDone done) override
    {
        m_state->writes.append(value);
        std::weak_ptr<State> weak = m_state;
        m_state->waiting.append([weak, value, done](Answer answer) {
            if (const auto state = weak.lock(); state && answer == Answer::stored)
                state->stored = value;
            done(answer, answer == Answer::refused ? QStringLiteral("the unlock prompt was dismissed") : QString());
        });
    }

private:
    std::shared_ptr<State> m_state;
};
