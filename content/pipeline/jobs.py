"""Runs jobs in parallel, through a cache that several checkouts can share."""
import multiprocessing
import os
import pickle
import sys
import tempfile
import traceback
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import cairo
import numpy as np

from kit.catalogue import CONTENT, ContentError
from pipeline.fingerprint import Fingerprinter


@dataclass(eq=False)
class Job:
    """`work` is called with the results of `needs`. `label` says in an error where the job comes from."""
    label: str
    work: Callable
    needs: tuple = ()
    key: str = None


def explain(error):
    """The reason for an error, after the lines of ours that led to it."""
    places = [f"  {os.path.relpath(frame.filename, CONTENT.parent)}:{frame.lineno}: {frame.line}\n"
              for frame in traceback.extract_tb(error.__traceback__)
              if frame.filename.startswith(str(CONTENT)) and "/pipeline/" not in frame.filename]
    return "".join(places) + f"  {type(error).__name__}: {error}"


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


# Closures can't be sent to a worker, so workers are forked after this is filled and are sent an index.
_batch = []


def _run(index):
    workshop, job = _batch[index]
    try:
        result = job.work(*(workshop.result(need) for need in job.needs))
    except Exception as error:
        return f"{job.label}\n{explain(error)}"
    write_atomically(workshop.path(job), pickle.dumps(result))
    return None


class Workshop:
    def __init__(self, cache):
        self._cache = Path(cache)
        self._fingerprint = Fingerprinter()
        self._tools = (sys.version_info[:2], cairo.cairo_version(), np.__version__,
                       (CONTENT / "package-lock.json").read_bytes())
        self.jobs_run = 0

    def key(self, job):
        if job.key is None:
            needs = [self.key(need) for need in job.needs]
            try:
                job.key = self._fingerprint((self._tools, job.work, needs))
            except (TypeError, ValueError) as error:
                raise ContentError(f"{job.label}\n{explain(error)}") from None
        return job.key

    def path(self, job):
        return self._cache / self.key(job)[:2] / self.key(job)

    def result(self, job):
        return pickle.loads(self.path(job).read_bytes())

    def run(self, jobs):
        """Does those of the jobs that the cache lacks, after what they need."""
        missing = {self.key(job): job for job in jobs if not self.path(job).exists()}
        if not missing:
            return
        self.run([need for job in missing.values() for need in job.needs])
        _batch[:] = [(self, job) for job in missing.values()]
        workers = min(len(_batch), len(os.sched_getaffinity(0)))
        with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
            errors = [error for error in pool.map(_run, range(len(_batch))) if error]
        self.jobs_run += len(_batch)
        if errors:
            by_reason = {error.rpartition("\n")[2]: error for error in errors}
            raise ContentError("\n".join(by_reason.values()))
