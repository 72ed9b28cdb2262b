#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

class PushNotification;

class PushNotificationDelegate : public virtual engine::Tracked {
public:
    virtual void onClickPositiveButton(PushNotification* popup, int index) = 0;
    virtual void onClickNegativeButton(PushNotification* popup, int index) = 0;
};

/// The invitation to a friend battle: a modal question over the running scene. Every button closes it, and Yes also
/// joins the friend room that the player's game record names.
class PushNotification : public engine::Layer {
public:
    enum class Kind { YesNo = 1, Confirm = 2 };

    static constexpr int kTag = 1001;

    /// `top` is the distance from the screen's top edge to the frame's. Zeros give 600, 600 and 250.
    PushNotification(Kind kind, int width, int height, int top);
    static engine::Ref<PushNotification> create(Kind kind, int width = 0, int height = 0, int top = 0);

    void setDelegate(PushNotificationDelegate* delegate) { delegate_ = delegate; }
    /// The caller's number, handed back with every click.
    void setIndex(int index) { index_ = index; }
    void setTitle(std::string_view title) { title_ = title; }
    void setMesasge(std::string_view message) { message_ = message; }
    /// An empty caption keeps "Yes" and "No".
    void setPositiveButton(std::string_view caption) { positiveCaption_ = caption; }
    void setNegativeButton(std::string_view caption) { negativeCaption_ = caption; }

    void show();
    void dismiss();
    /// Of the running scene, if it has one. Nobody is told.
    static void dismissOpen();
    static void joinGame();

    void onClickPositive();
    void onClickNegative();
    void onClickConfirm() { dismiss(); }

private:
    Kind kind_;
    engine::Size frameSize_;
    float top_;
    int index_ = 0;
    engine::Weak<PushNotificationDelegate> delegate_;
    std::string title_;
    std::string message_;
    std::string positiveCaption_;
    std::string negativeCaption_;
};
