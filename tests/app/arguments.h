#pragma once

#include <QByteArray>
#include <QList>
#include <vector>

/** An argv for the start's readers: "tavrin" and then `arguments`, held while the object lives. */
class Arguments {
  public:
    explicit Arguments(const QList<QByteArray>& arguments) : m_texts(arguments) {
        m_texts.prepend("tavrin");
        for (QByteArray& text : m_texts) {
            m_pointers.push_back(text.data());
        }
        m_pointers.push_back(nullptr);
    }

    [[nodiscard]] int argc() const { return static_cast<int>(m_texts.size()); }
    char** argv() { return m_pointers.data(); }

  private:
    QList<QByteArray> m_texts;
    std::vector<char*> m_pointers;
};
