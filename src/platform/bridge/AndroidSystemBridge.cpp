/*
 * Carries out toasts, clipboard copies and plug-in calls on Android, through SDL or directly
 * through JNI. The JNI paths take the thread's environment and the activity from SDL, work inside
 * a local reference frame and delete the activity reference at the end. A Java exception is
 * cleared by threw before the work goes on, because most JNI calls are not allowed while one is
 * pending. Failures end in the log.
 */
#ifdef __ANDROID__
#include "platform/bridge/AndroidSystemBridge.h"

#include <SDL.h>
#include <jni.h>

#include "platform/core/Log.h"

namespace eng {

namespace {
// True (after logging it and clearing it) when the last Java call threw.
bool threw(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  Log::error("Android call failed: " + what);
  return true;
}

// A plain-text clip with its label, through the system's clipboard service; false when it failed.
bool copyWithLabel(JNIEnv* env, jobject activity, const std::string& label, const std::string& text) {
  // Native code may run long without returning to Java, so local references would pile up; the
  // frame frees them together. At most eight are made here. The nested ifs lead each path to the
  // pop.
  env->PushLocalFrame(16);
  bool copied = false;
  jclass contextClass = env->FindClass("android/content/Context");
  // The signature selects the overload that takes the service's name as a string.
  jmethodID getSystemService =
      env->GetMethodID(contextClass, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
  jobject manager = env->CallObjectMethod(activity, getSystemService, env->NewStringUTF("clipboard"));
  // threw comes first so that an exception is cleared in any case; the service can also be null
  // without one.
  if (!threw(env, "no clipboard service") && manager) {
    jclass clipDataClass = env->FindClass("android/content/ClipData");
    jmethodID newPlainText = env->GetStaticMethodID(
        clipDataClass, "newPlainText", "(Ljava/lang/CharSequence;Ljava/lang/CharSequence;)Landroid/content/ClipData;");
    jobject clip = env->CallStaticObjectMethod(clipDataClass, newPlainText, env->NewStringUTF(label.c_str()),
                                               env->NewStringUTF(text.c_str()));
    if (!threw(env, "no clip for the clipboard") && clip) {
      jclass managerClass = env->FindClass("android/content/ClipboardManager");
      jmethodID setPrimaryClip = env->GetMethodID(managerClass, "setPrimaryClip", "(Landroid/content/ClipData;)V");
      env->CallVoidMethod(manager, setPrimaryClip, clip);
      copied = !threw(env, "the clipboard refused the copy");
    }
  }
  env->PopLocalFrame(nullptr);
  return copied;
}
}  // namespace

void AndroidSystemBridge::showToast(const std::string& text) {
  // Gravity -1 leaves the position to the system, so the offsets are 0.
  if (SDL_AndroidShowToast(text.c_str(), 0, -1, 0, 0) != 0)  // 0: the system's short duration
    Log::error(std::string("could not show a toast: ") + SDL_GetError());
}

void AndroidSystemBridge::copyToClipboard(const std::string& label, const std::string& text) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  // Stops at the first thing missing, and each such case falls through to SDL's copy below.
  const bool copied = env && activity && copyWithLabel(env, activity, label, text);
  // SDL hands out a local reference that the caller must delete.
  if (env && activity) env->DeleteLocalRef(activity);
  if (copied) return;
  // Without the clipboard service SDL's copy still keeps the text, under SDL's own label.
  if (SDL_SetClipboardText(text.c_str()) != 0)
    Log::error("could not copy to the clipboard (" + label + "): " + SDL_GetError());
}

void AndroidSystemBridge::callPlugin(const std::string& className, const std::string& method) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!env || !activity) {
    Log::error("plug-in call " + className + "." + method + ": no activity");
    return;
  }
  env->PushLocalFrame(16);
  // The app's classes are reached through the activity's loader, not the system one of this thread;
  // reflection calls the method whatever it returns.
  jclass activityClass = env->GetObjectClass(activity);
  jobject loader =
      env->CallObjectMethod(activity, env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;"));
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  // loadClass takes the name with dots, whereas FindClass takes slashes.
  jobject plugin = env->CallObjectMethod(loader, loadClass, env->NewStringUTF(className.c_str()));
  if (!threw(env, "no class " + className)) {
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getMethod =
        env->GetMethodID(classClass, "getMethod", "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;");
    // A null array of parameter types asks for the method without parameters; getMethod finds
    // public ones.
    jobject m = env->CallObjectMethod(plugin, getMethod, env->NewStringUTF(method.c_str()), nullptr);
    if (!threw(env, "no method " + className + "." + method)) {
      jclass methodClass = env->FindClass("java/lang/reflect/Method");
      jmethodID invoke =
          env->GetMethodID(methodClass, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;");
      // The first null is the receiver, which a static method does not need; the second is the
      // empty argument list. An instance method would make invoke throw.
      env->CallObjectMethod(m, invoke, nullptr, nullptr);
      // Called to log and clear, so no exception is left pending for the thread's next JNI call.
      threw(env, className + "." + method + " threw");
    }
  }
  env->PopLocalFrame(nullptr);
  // Obtained before the frame was pushed, so the pop does not free it.
  env->DeleteLocalRef(activity);
}

}  // namespace eng
#endif
