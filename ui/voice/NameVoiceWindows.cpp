// SPDX-License-Identifier: MIT
// 朗读 on Windows: the system's speech API (SAPI 5) with an installed Chinese voice.
#include "ui/voice/NameVoice.h"
#include "ui/widgets/Application.h"

#include <string>
#include <windows.h>
// After windows.h, which it needs.
#include <sapi.h>

namespace namecard {

namespace {

QString noChineseVoiceText()
{
    return QStringLiteral(
        "朗读需要 Windows 的中文语音，但这台电脑没有安装。请在“设置 > 时间和语言 > 语音”中点"
        "“添加语音”，选择“中文(简体，中国)”，安装后再试。");
}

// Releases a COM interface when it goes.
template<typename Interface> class Com {
public:
    Com() = default;
    ~Com()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;
    Interface **out() { return &m_pointer; }
    Interface *operator->() const { return m_pointer; }
    Interface *get() const { return m_pointer; }
    Interface *take() { return std::exchange(m_pointer, nullptr); }

private:
    Interface *m_pointer = nullptr;
};

// A voice's languages are hexadecimal language ids separated by ";": 804 is Chinese (PRC).
bool speaksChinese(ISpObjectToken *voice)
{
    Com<ISpDataKey> attributes;
    if (FAILED(voice->OpenKey(L"Attributes", attributes.out())))
        return false;
    WCHAR *languages = nullptr;
    if (FAILED(attributes->GetStringValue(L"Language", &languages)))
        return false;
    const QStringList ids = QString::fromWCharArray(languages).split(u';');
    CoTaskMemFree(languages);
    return ids.contains(QStringLiteral("804"), Qt::CaseInsensitive);
}

// The first installed voice that speaks Chinese, for the caller to release; null when none.
ISpObjectToken *chineseVoice()
{
    Com<ISpObjectTokenCategory> voices;
    Com<IEnumSpObjectTokens> each;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                IID_ISpObjectTokenCategory,
                                reinterpret_cast<void **>(voices.out())))
        || FAILED(voices->SetId(SPCAT_VOICES, FALSE))
        || FAILED(voices->EnumTokens(nullptr, nullptr, each.out())))
        return nullptr;
    for (;;) {
        Com<ISpObjectToken> voice;
        if (each->Next(1, voice.out(), nullptr) != S_OK)
            return nullptr;
        if (speaksChinese(voice.get()))
            return voice.take();
    }
}

// The readings the card shows in the phone set of SAPI's Chinese voices, syllable and tone
// apart ("li 3 zi 3 jin 1"), so the voice does not choose readings of its own.
std::wstring spokenName(const chardata::NameAnalysis &name)
{
    std::wstring symbols;
    const chardata::Utf8Text readings = name.numberedPinyin();
    for (const char c : readings.view()) {
        if (c >= '0' && c <= '9')
            symbols += L' ';
        symbols += wchar_t(static_cast<unsigned char>(c));
    }
    return L"<pron sym=\"" + symbols + L"\"/>";
}

// A name being read: the voice, kept until the next name or the end, which stop it.
class Reading : public QObject {
public:
    Reading(QObject *parent, ISpVoice *voice)
        : QObject(parent)
        , m_voice(voice)
    {
    }
    ~Reading() override
    {
        m_voice->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        m_voice->Release();
    }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

private:
    ISpVoice *m_voice;
};

} // namespace

NameVoice::NameVoice(QObject *parent)
    : QObject(parent)
{
    // The window's thread already has COM when the platform made it; otherwise it is made here.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

NameVoice::~NameVoice()
{
    stop();
}

Outcome NameVoice::read(const chardata::NameAnalysis &name)
{
    stop();
    Com<ISpObjectToken> chinese;
    *chinese.out() = chineseVoice();
    if (!chinese.get())
        return Failure { noChineseVoiceText().toStdString() };
    Com<ISpVoice> voice;
    if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                reinterpret_cast<void **>(voice.out())))
        || FAILED(voice->SetVoice(chinese.get())))
        return Failure { noChineseVoiceText().toStdString() };
    const std::wstring text = spokenName(name);
    const HRESULT spoken =
        voice->Speak(text.c_str(), SPF_ASYNC | SPF_IS_XML | SPF_PURGEBEFORESPEAK, nullptr);
    if (FAILED(spoken))
        return Failure { QStringLiteral("Windows 的中文语音没能朗读这个名字（错误 0x%1）")
                             .arg(quint32(spoken), 8, 16, QLatin1Char('0'))
                             .toStdString() };
    m_reading = new Reading(this, voice.take());
    return Done {};
}

void NameVoice::stop()
{
    delete m_reading.data();
}

} // namespace namecard
