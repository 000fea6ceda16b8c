package com.sdk.countly;

public class CountlyUtils {
    private static String last;

    public static void record(String name, String[] keys, String[] values, int entries, int count, double sum) {
        last = String.join(" ", name, String.join(",", keys), String.join(",", values), entries + " " + count + " " + sum);
    }
    public static String getLast() { return last; }
}
