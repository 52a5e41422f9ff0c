package org.horsecare.game;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.Iterator;

/**
 * The test's half of the Java side: what PlatformHelper answers, the record of its calls, the
 * native calls it posts to the game's main thread, and reflection over the classes for the
 * contract checks. Everything runs on the game's main thread.
 *
 * The record is kept by the test binary (natives recordCall, engineTime, engineFrame), with the
 * engine's frame and time of each call. Posted calls run from runDue(), which the test calls in
 * step 2 of every frame: in the first later frame whose engine time has reached the time of
 * posting plus the delay (within 1 microsecond), in order of due time, then of posting.
 */
final class TestSide {
    /** The game library's name for System.loadLibrary: the test binary carries JNI_OnLoad_horsecare. */
    static final String GAME_LIBRARY = "horsecare";

    static { System.loadLibrary(GAME_LIBRARY); }  // this class's natives are the test binary's

    static String bannerHeight = "50";
    static String language = "2";
    static String picturePath = "";
    /** Seconds from "showSplash" to the splash report; negative: never reported. */
    static double splashCloseDelay = 1.0;
    /** Seconds from "showBanner" to the banner report; negative: never reported. */
    static double bannerLoadDelay = -1.0;

    private TestSide() {}

    /** New answers for a new boot; calls posted for an earlier one are dropped. */
    static void answer(String bannerHeight, String language, String picturePath, double splashCloseDelay,
                       double bannerLoadDelay) {
        TestSide.bannerHeight = bannerHeight;
        TestSide.language = language;
        TestSide.picturePath = picturePath;
        TestSide.splashCloseDelay = splashCloseDelay;
        TestSide.bannerLoadDelay = bannerLoadDelay;
        posted.clear();
    }

    // ---- the record

    /** A call of PlatformHelper's method (its only overload) with these String arguments. */
    static void record(String method, String... args) {
        String signature = null;
        for (Method m : PlatformHelper.class.getDeclaredMethods())
            if (m.getName().equals(method)) signature = signatureOf(m);
        recordCall(PlatformHelper.class.getName().replace('.', '/'), method, signature, args);
    }

    private static native void recordCall(String className, String method, String signature, String[] args);
    private static native double engineTime();
    private static native long engineFrame();

    // ---- calls posted to the main thread

    private static final class Posted {
        final double due;
        final long afterFrame;
        final long order;
        final Runnable call;

        Posted(double due, long afterFrame, long order, Runnable call) {
            this.due = due;
            this.afterFrame = afterFrame;
            this.order = order;
            this.call = call;
        }
    }

    private static final ArrayList<Posted> posted = new ArrayList<>();
    private static long nextOrder = 0;

    static void post(double delaySeconds, Runnable call) {
        posted.add(new Posted(engineTime() + delaySeconds, engineFrame(), nextOrder++, call));
    }

    /** Runs the posted calls that are due; an error a call raises goes on to the caller. */
    static void runDue() {
        if (posted.isEmpty()) return;
        double now = engineTime() + 1e-6;
        long frame = engineFrame();
        ArrayList<Posted> due = new ArrayList<>();
        for (Iterator<Posted> it = posted.iterator(); it.hasNext();) {
            Posted p = it.next();
            if (p.due <= now && p.afterFrame < frame) {
                due.add(p);
                it.remove();
            }
        }
        Collections.sort(due, new Comparator<Posted>() {
            public int compare(Posted a, Posted b) {
                return a.due != b.due ? Double.compare(a.due, b.due) : Long.compare(a.order, b.order);
            }
        });
        for (Posted p : due) p.call.run();
    }

    // ---- reflection for the contract checks

    /** "name signature" of every public static method of the class that is not native, sorted. */
    static String[] staticMethods(String className) throws ClassNotFoundException {
        return describe(className, false);
    }

    /** "name signature" of every native method the class declares, sorted. */
    static String[] nativeMethods(String className) throws ClassNotFoundException {
        return describe(className, true);
    }

    /**
     * Calls the class's native method, with `arg` when it takes a String: "" when it ran,
     * otherwise what it raised, e.g. "java.lang.UnsatisfiedLinkError: ...".
     */
    static String callNative(String className, String method, String arg) {
        try {
            for (Method m : Class.forName(packaged(className)).getDeclaredMethods()) {
                if (!m.getName().equals(method) || !Modifier.isNative(m.getModifiers())) continue;
                if (m.getParameterCount() == 0)
                    m.invoke(null);
                else
                    m.invoke(null, arg);
                return "";
            }
            return "no native " + className + "." + method;
        } catch (InvocationTargetException e) {
            return e.getCause().toString();
        } catch (ReflectiveOperationException | LinkageError e) {
            return e.toString();
        }
    }

    private static String packaged(String className) {
        return TestSide.class.getPackage().getName() + "." + className;
    }

    private static String[] describe(String className, boolean natives) throws ClassNotFoundException {
        ArrayList<String> out = new ArrayList<>();
        for (Method m : Class.forName(packaged(className)).getDeclaredMethods()) {
            int mod = m.getModifiers();
            if (Modifier.isNative(mod) != natives) continue;
            if (!natives && !(Modifier.isPublic(mod) && Modifier.isStatic(mod))) continue;
            out.add(m.getName() + " " + signatureOf(m));
        }
        String[] names = out.toArray(new String[0]);
        Arrays.sort(names);
        return names;
    }

    private static String signatureOf(Method m) {
        StringBuilder s = new StringBuilder("(");
        for (Class<?> p : m.getParameterTypes()) s.append(descriptor(p));
        return s.append(')').append(descriptor(m.getReturnType())).toString();
    }

    private static String descriptor(Class<?> c) {
        if (c.isArray()) return "[" + descriptor(c.getComponentType());
        if (c == void.class) return "V";
        if (c == boolean.class) return "Z";
        if (c == byte.class) return "B";
        if (c == char.class) return "C";
        if (c == short.class) return "S";
        if (c == int.class) return "I";
        if (c == long.class) return "J";
        if (c == float.class) return "F";
        if (c == double.class) return "D";
        return "L" + c.getName().replace('.', '/') + ";";
    }
}
