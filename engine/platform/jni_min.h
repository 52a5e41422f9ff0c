// Minimal JNI declarations, used when the JDK's jni.h is not available (HC_HAVE_JNI_H unset).
//
// Same names, types and calling forms as the standard interface for the part this code uses:
// the reference types (jobject, jclass, jstring, ...), the primitive types, jvalue, jmethodID,
// JNIEXPORT / JNICALL, and a JNIEnv whose function table holds the calls below (with the C++
// member wrappers, e.g. env->FindClass(name)). The table's layout is our own, so a JNIEnv made
// with this header only works with code built against this header (the headless host's).
#pragma once

#include <cstdarg>
#include <cstdint>

#define JNIEXPORT __attribute__((visibility("default")))
#define JNIIMPORT
#define JNICALL

#define JNI_FALSE 0
#define JNI_TRUE 1
#define JNI_OK 0
#define JNI_ERR (-1)
#define JNI_VERSION_1_6 0x00010006

extern "C" {

typedef int32_t jint;
typedef int64_t jlong;
typedef signed char jbyte;
typedef unsigned char jboolean;
typedef unsigned short jchar;
typedef short jshort;
typedef float jfloat;
typedef double jdouble;
typedef jint jsize;

class _jobject {};
class _jclass : public _jobject {};
class _jthrowable : public _jobject {};
class _jstring : public _jobject {};
class _jarray : public _jobject {};
class _jobjectArray : public _jarray {};

typedef _jobject* jobject;
typedef _jclass* jclass;
typedef _jthrowable* jthrowable;
typedef _jstring* jstring;
typedef _jarray* jarray;
typedef _jobjectArray* jobjectArray;
typedef jobject jweak;

typedef union jvalue {
    jboolean z;
    jbyte b;
    jchar c;
    jshort s;
    jint i;
    jlong j;
    jfloat f;
    jdouble d;
    jobject l;
} jvalue;

struct _jmethodID;
typedef struct _jmethodID* jmethodID;

struct JNIEnv_;
typedef JNIEnv_ JNIEnv;

struct JNINativeInterface_ {
    jint(JNICALL* GetVersion)(JNIEnv* env);
    jclass(JNICALL* FindClass)(JNIEnv* env, const char* name);
    void(JNICALL* ExceptionClear)(JNIEnv* env);
    jboolean(JNICALL* ExceptionCheck)(JNIEnv* env);
    void(JNICALL* DeleteLocalRef)(JNIEnv* env, jobject obj);
    jmethodID(JNICALL* GetStaticMethodID)(JNIEnv* env, jclass clazz, const char* name, const char* sig);
    jobject(JNICALL* CallStaticObjectMethod)(JNIEnv* env, jclass clazz, jmethodID methodID, ...);
    jobject(JNICALL* CallStaticObjectMethodV)(JNIEnv* env, jclass clazz, jmethodID methodID, va_list args);
    jobject(JNICALL* CallStaticObjectMethodA)(JNIEnv* env, jclass clazz, jmethodID methodID, const jvalue* args);
    void(JNICALL* CallStaticVoidMethod)(JNIEnv* env, jclass cls, jmethodID methodID, ...);
    void(JNICALL* CallStaticVoidMethodV)(JNIEnv* env, jclass cls, jmethodID methodID, va_list args);
    void(JNICALL* CallStaticVoidMethodA)(JNIEnv* env, jclass cls, jmethodID methodID, const jvalue* args);
    jstring(JNICALL* NewStringUTF)(JNIEnv* env, const char* utf);
    jsize(JNICALL* GetStringUTFLength)(JNIEnv* env, jstring str);
    const char*(JNICALL* GetStringUTFChars)(JNIEnv* env, jstring str, jboolean* isCopy);
    void(JNICALL* ReleaseStringUTFChars)(JNIEnv* env, jstring str, const char* chars);
};

struct JNIEnv_ {
    const struct JNINativeInterface_* functions;

    jint GetVersion() { return functions->GetVersion(this); }
    jclass FindClass(const char* name) { return functions->FindClass(this, name); }
    void ExceptionClear() { functions->ExceptionClear(this); }
    jboolean ExceptionCheck() { return functions->ExceptionCheck(this); }
    void DeleteLocalRef(jobject obj) { functions->DeleteLocalRef(this, obj); }
    jmethodID GetStaticMethodID(jclass clazz, const char* name, const char* sig) {
        return functions->GetStaticMethodID(this, clazz, name, sig);
    }
    jobject CallStaticObjectMethod(jclass clazz, jmethodID methodID, ...) {
        va_list args;
        va_start(args, methodID);
        jobject result = functions->CallStaticObjectMethodV(this, clazz, methodID, args);
        va_end(args);
        return result;
    }
    jobject CallStaticObjectMethodV(jclass clazz, jmethodID methodID, va_list args) {
        return functions->CallStaticObjectMethodV(this, clazz, methodID, args);
    }
    jobject CallStaticObjectMethodA(jclass clazz, jmethodID methodID, const jvalue* args) {
        return functions->CallStaticObjectMethodA(this, clazz, methodID, args);
    }
    void CallStaticVoidMethod(jclass cls, jmethodID methodID, ...) {
        va_list args;
        va_start(args, methodID);
        functions->CallStaticVoidMethodV(this, cls, methodID, args);
        va_end(args);
    }
    void CallStaticVoidMethodV(jclass cls, jmethodID methodID, va_list args) {
        functions->CallStaticVoidMethodV(this, cls, methodID, args);
    }
    void CallStaticVoidMethodA(jclass cls, jmethodID methodID, const jvalue* args) {
        functions->CallStaticVoidMethodA(this, cls, methodID, args);
    }
    jstring NewStringUTF(const char* utf) { return functions->NewStringUTF(this, utf); }
    jsize GetStringUTFLength(jstring str) { return functions->GetStringUTFLength(this, str); }
    const char* GetStringUTFChars(jstring str, jboolean* isCopy) {
        return functions->GetStringUTFChars(this, str, isCopy);
    }
    void ReleaseStringUTFChars(jstring str, const char* chars) { functions->ReleaseStringUTFChars(this, str, chars); }
};

}  // extern "C"
