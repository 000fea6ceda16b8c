"""Turns what the content modules register into the files of the assets folder."""
